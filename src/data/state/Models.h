#pragma once

#include <deque>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"

// The saved records. Each field is stored under its own name, so the spellings are part of the file format.

namespace kerbside {

/// A collected piece: its path in the scene and its site.
struct GarbageData {
    std::string path;
    std::string belongName;
};

/// The variant chosen for one decoration.
struct FixDecorationPartBean {
    std::string decorationName;
    std::string partName;

    bool operator==(const FixDecorationPartBean&) const = default;
};

/// The decorations of one site.
struct FixDecorationBean {
    std::string areaName;
    std::vector<FixDecorationPartBean> listDecoration;
};

struct CityDataModel {
    int CityId = 1;
    double DistanceTravelled = 0;
    std::vector<std::string> fixBuildings;  // Repair sites that have been started, in order.
    std::vector<FixDecorationBean> fixDecorations;
    bool CoinRewardedAfterFinish = false;  // The diamonds for finishing have been paid.
    bool GarbageDealedAfterFinish = false;
    std::vector<GarbageData> GarbageCollected;
};

struct BigCityDataModel {
    int bigCityId = 0;
    int CoinCount = 0;
    int earningLv = 1;
    int speedLv = 1;
    int cleanerLv = 1;
    int loopNumber = 0;  // Times that the world has been completed.
    int proCityId = 0;   // The city that its progress has reached.
    /// Every variant ever bought, by city id, so that each is paid for once.
    OrderedMap<std::string, std::vector<FixDecorationBean>> buyDecoration;
};

/// One world's purse, levels and bought decorations. The setters tell GameData's listeners of a change.
class BigCityData {
public:
    int bigCityId() const { return datasource.bigCityId; }
    void SetBigCityId(int value) { datasource.bigCityId = value; }
    int loopNumber() const { return datasource.loopNumber; }
    void SetLoopNumber(int value) { datasource.loopNumber = value; }
    int proCityId() const { return datasource.proCityId; }
    void SetProCityId(int value) { datasource.proCityId = value; }

    int CoinCount() const { return datasource.CoinCount; }
    void SetCoinCount(int value);
    /// Saturates. Use it in place of adding to CoinCount(); a negative amount spends.
    void AddCoins(int amount);

    int EarningLv() const { return datasource.earningLv; }
    void SetEarningLv(int value);
    int SpeedLv() const { return datasource.speedLv; }
    void SetSpeedLv(int value);
    int CleanerLv() const { return datasource.cleanerLv; }
    void SetCleanerLv(int value);

    /// What has been bought for a site; null if nothing. Good until the next SetDecorationPart.
    const FixDecorationBean* GetDecoration(int cityId, std::string_view areaName) const;
    void SetDecorationPart(int cityId, std::string_view areaName, const FixDecorationPartBean& part);

    BigCityDataModel datasource;
};

/// A saved value that is a text or a number.
using SavedValue = std::variant<std::string, int, double>;
/// Its text form: "1" for both the text and the number.
std::string ToText(const SavedValue& value);

/// The account. Times that are left are in seconds; dates are in DateTime's text form.
struct GameDataCommonModel {
    int CurCityId = 1;
    int CurBigCityId = 1;
    int loopNumber = 0;
    std::deque<BigCityData> listBigCity;  // A deque, so that a new world moves no other.
    int diamondCount = 0;
    int UnlockedMaxCityId = 1;
    int CurrentLevel = 0;
    double CurrentLevelLeftTime = 30;
    OrderedMap<std::string, SavedValue> CharacterUnlockInfo;  // Owned skins by icon; only the key counts.
    OrderedMap<std::string, SavedValue> SlotsCloseInfo;       // The slot machine's jackpot.
    int carId = 1;
    int normalCleanerId = 1;
    double ADTempCleanerLeftTime = 0;
    double ADPowerCleanerLeftTime = 0;
    double ADMagicCleanerLeftTime = 0;
    double ADSpeedingLeftTime = 0;
    double ADGoldCleanerLeftTime = 0;
    double ADNoRestLeftTime = 0;
    double AccumulateGameTime = 0;
    double ADCoinMultyLeftTime = 0;
    double ShopDoubleSpeedLeftTime = 0;
    double ShopThreeTimesSpeedLeftTime = 0;
    double ShopFiveTimesSpeedLeftTIme = 0;
    int ADCoinMultyClickTime = 0;  // Double-coin boosts taken since the boost last ran out.
    std::vector<std::string> OwnBuildings;
    std::vector<std::string> demolitionBuildings;
    int wihtOutGetCityWindowDiammondCount = 0;
    std::string withOutGetCityWindowDiamondRefreshTime;
    int isUnlockMainWindowSlots = 0;
    std::string LastGamesOnDisFocusTime;
    std::optional<std::string> LastGetFreeDiamondTime;
    std::vector<std::string> SignInInfo;        // The date of each daily bonus taken.
    std::vector<std::string> CurrentGuideStep;  // The numbers of the tutorial steps that are done.
    OrderedMap<std::string, int> slotsPiecesCount;
    int SlotsRollTimes = 0;
    int OnCurrentQuestId = 1;
    int TotalCollectedCount = 0;
    int PlayerSleepTotalCount = 0;
    std::vector<std::string> UnLockAdBuffQuene;                // The ids of unlocked boosts, in order.
    OrderedMap<std::string, std::string> UnLockSmallCityTime;  // By city id: when its reward countdown started.
};

}  // namespace kerbside
