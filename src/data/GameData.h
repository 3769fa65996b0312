#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/state/BufferData.h"
#include "data/state/CityData.h"
#include "data/state/CommonData.h"
#include "engine/core/Callback.h"
#include "framework/base/Singleton.h"

namespace kerbside {

class Payload;

/// The root of the game's state: the account, the current city, and the signals through which others follow them.
class GameData final : public Singleton<GameData> {
public:
    GameData();

    /// Reads the saves. Only the first call acts.
    void Init();

    /// The record of the current city's world; without a city, of the account's current world.
    BigCityData& CurrentWorld();

    bool CheckCollectedGarbageContained(std::string_view path) const;
    /// What EventID::OnGarbageDestroy leads to. A piece counts once in its city, however often it is reported.
    void RecordCollectedPiece(GarbageData piece);
    int GetGarbageWorthCoin(int weight, float extroRatio);

    /// No piece waiting at the site has a priority below this one.
    bool IsDIYGarbageAllCollectedByPriority(const std::string& belongName, double priority) const;
    /// At least `index` of the site's pieces have been collected.
    bool IsDIYGarbageAllCollectedByIndex(const std::string& belongName, int index) const;
    /// No piece waits at the site, and none is being worked on anywhere.
    bool IsDIYGarbageAllCollected(const std::string& belongName) const;
    /// Enough repair sites have been started, and all of those are clear.
    bool IsDIYGarbageAllCollected() const;
    bool IsDIYDecorationAllSet() const;
    /// Whether the city is complete. When it has just become so, this announces it, which ends the city.
    bool IsCurCityGarbageAllCollected();

    CommonData commonData;
    std::unique_ptr<CityData> curCityData;  // Null before Init, and for a city that is not in the table.
    BufferData bufferData;
    int LastCityIdWhenCompleted = 0;
    bool isInit = false;

    // Raised with the new value while the old one is still stored.
    Signal<int> onDiamondCountChanged, onCarIdChanged, onNormalCleanerIdChanged;
    Signal<int> onCoinCountChanged, onEarningLvChanged, onSpeedLvChanged;
    // Raised after the store.
    Signal<int> onCleanerLvChanged;
    Signal<int> OnSlotsPiecesCountChange;  // The skin's pieces.
    Signal<int> onGarbageCollected;        // The city's collected pieces.
    Signal<int> OnPlayerSleepChanged;      // The account's rests.
    Signal<const std::string&> OnWonBuildingsChanged;

private:
    void RecordCollected(std::string_view evtId, const Payload& payload);
    void RecordDistance(std::string_view evtId, const Payload& payload);
};

}  // namespace kerbside
