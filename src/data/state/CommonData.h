#pragma once

#include <string_view>

#include "data/state/Models.h"

namespace kerbside {

/// The account: all that is kept across cities and worlds. What has no accessor is changed through DataSource().
class CommonData {
public:
    CommonData() = default;
    explicit CommonData(GameDataCommonModel model) : dataSource(std::move(model)) {}

    GameDataCommonModel& DataSource() { return dataSource; }
    const GameDataCommonModel& DataSource() const { return dataSource; }

    // These setters tell GameData's listeners of a change, before they store it.
    int DiamondCount() const { return dataSource.diamondCount; }
    void SetDiamondCount(int value);
    /// Saturates. Use it in place of adding to DiamondCount(); a negative amount spends.
    void AddDiamonds(int amount);
    int CarId() const { return dataSource.carId; }
    void SetCarId(int value);
    int NormalCleanerId() const { return dataSource.normalCleanerId; }
    void SetNormalCleanerId(int value);

    /// The world's record, made if it has none. It stays in place for the run.
    BigCityData& GetBigCityData(int bigCityId);

    /// Starts the city's reward countdown now, and returns that time.
    std::string SetUnlockSmallCityTime(int cityId);
    /// Empty if it has not started.
    std::string GetUnlockSmallCityTime(int cityId) const;

    // Skins go by their icon names.
    int GetSlotspieceCount(std::string_view id) const;
    /// Unlocks the skin when its pieces are complete, unless these are its first.
    void AddSlotsPieceCount(const std::string& id, int value);
    bool IsSkinUnlocked(std::string_view id) const { return dataSource.CharacterUnlockInfo.Contains(id); }
    /// Records the skin as owned and has the main window mark its skin button.
    void UnlockSkin(const std::string& id, SavedValue mark = "1");

    int CurCityId() const { return dataSource.CurCityId; }
    void SetCurCityId(int value) { dataSource.CurCityId = value; }
    int CurBigCityId() const { return dataSource.CurBigCityId; }
    void SetCurBigCityId(int value) { dataSource.CurBigCityId = value; }
    int UnlockedMaxCityId() const { return dataSource.UnlockedMaxCityId; }
    void SetUnlockedMaxCityId(int value) { dataSource.UnlockedMaxCityId = value; }
    int CurrentLevel() const { return dataSource.CurrentLevel; }
    void SetCurrentLevel(int value) { dataSource.CurrentLevel = value; }
    int SlotsRollTimes() const { return dataSource.SlotsRollTimes; }
    void SetSlotsRollTimes(int value) { dataSource.SlotsRollTimes = value; }
    int ADCoinMultyClickTime() const { return dataSource.ADCoinMultyClickTime; }
    void SetADCoinMultyClickTime(int value) { dataSource.ADCoinMultyClickTime = value; }
    int isUnlockMainWindowSlots() const { return dataSource.isUnlockMainWindowSlots; }
    void SetIsUnlockMainWindowSlots(int value) { dataSource.isUnlockMainWindowSlots = value; }

    double CurrentLevelLeftTime() const { return dataSource.CurrentLevelLeftTime; }
    void SetCurrentLevelLeftTime(double value) { dataSource.CurrentLevelLeftTime = value; }
    double AccumulateGameTime() const { return dataSource.AccumulateGameTime; }
    void SetAccumulateGameTime(double value) { dataSource.AccumulateGameTime = value; }
    double ADCoinMultyLeftTime() const { return dataSource.ADCoinMultyLeftTime; }
    void SetADCoinMultyLeftTime(double value) { dataSource.ADCoinMultyLeftTime = value; }
    double ADTempCleanerLeftTime() const { return dataSource.ADTempCleanerLeftTime; }
    void SetADTempCleanerLeftTime(double value) { dataSource.ADTempCleanerLeftTime = value; }
    double ADPowerCleanerLeftTime() const { return dataSource.ADPowerCleanerLeftTime; }
    void SetADPowerCleanerLeftTime(double value) { dataSource.ADPowerCleanerLeftTime = value; }
    double ADMagicCleanerLeftTime() const { return dataSource.ADMagicCleanerLeftTime; }
    void SetADMagicCleanerLeftTime(double value) { dataSource.ADMagicCleanerLeftTime = value; }
    double ADGoldCleanerLeftTime() const { return dataSource.ADGoldCleanerLeftTime; }
    void SetADGoldCleanerLeftTime(double value) { dataSource.ADGoldCleanerLeftTime = value; }
    double ADSpeedingLeftTime() const { return dataSource.ADSpeedingLeftTime; }
    void SetADSpeedingLeftTime(double value) { dataSource.ADSpeedingLeftTime = value; }
    double ADNoRestLeftTime() const { return dataSource.ADNoRestLeftTime; }
    void SetADNoRestLeftTime(double value) { dataSource.ADNoRestLeftTime = value; }
    double ShopDoubleSpeedLeftTime() const { return dataSource.ShopDoubleSpeedLeftTime; }
    void SetShopDoubleSpeedLeftTime(double value) { dataSource.ShopDoubleSpeedLeftTime = value; }
    double ShopThreeTimesSpeedLeftTime() const { return dataSource.ShopThreeTimesSpeedLeftTime; }
    void SetShopThreeTimesSpeedLeftTime(double value) { dataSource.ShopThreeTimesSpeedLeftTime = value; }
    double ShopFiveTimesSpeedLeftTIme() const { return dataSource.ShopFiveTimesSpeedLeftTIme; }
    void SetShopFiveTimesSpeedLeftTIme(double value) { dataSource.ShopFiveTimesSpeedLeftTIme = value; }

    // Dates and times; empty for never.
    const std::string& LastGamesOnDisFocusTime() const { return dataSource.LastGamesOnDisFocusTime; }
    void SetLastGamesOnDisFocusTime(std::string value) { dataSource.LastGamesOnDisFocusTime = std::move(value); }
    std::string LastGetFreeDiamondTime() const { return dataSource.LastGetFreeDiamondTime.value_or(""); }
    void SetLastGetFreeDiamondTime(std::string value) { dataSource.LastGetFreeDiamondTime = std::move(value); }

private:
    GameDataCommonModel dataSource;
};

}  // namespace kerbside
