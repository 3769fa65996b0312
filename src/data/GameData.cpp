/*
 * Holds the run's state and the rules for when a city is complete. The constructor subscribes to
 * collection and distance events, but their handlers drop what arrives until Init has loaded a
 * city. Init reads the account, brings it into the tables' range and only then loads the city that
 * the account names. Each collected piece goes into the city's list and the account's total. The
 * completion checks combine that saved progress with the pieces that GarbageManager still holds,
 * and the last of them announces the end of the city.
 */
#include "data/GameData.h"

#include <algorithm>
#include <climits>

#include "data/Archive.h"
#include "data/BeanManager.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Log.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "game/GameCenter.h"
#include "services/analytics/AnalyticsEventID.h"
#include "simulation/garbage/Garbage.h"
#include "simulation/garbage/GarbageManager.h"

namespace kerbside {
namespace {

/// Progress is reported for each piece below this total, and then at its multiples.
constexpr int kProgressInterval = 20;

/// The highest of `level` in the table's rows; no bound for an empty table.
template <class Row>
int HighestIn(const Data::Containers::Table<Row>& table, int Row::*level, int beyond = 0) {
    // INT_MIN stands for "no rows", which becomes INT_MAX below. Otherwise the result is at least
    // 1, because std::clamp in KeepInRange needs an upper bound no lower than its lower bound of
    // 1. With rows 1 to 49 and `beyond` 1 the result is 50.
    int highest = INT_MIN;
    for (const Row* row : table.getList()) highest = std::max(highest, row->*level);
    return highest == INT_MIN ? INT_MAX : std::max(SaturatingAdd(highest, beyond), 1);
}

/// A save can hold any number. Levels go back to those the tables hold, so that each still earns and has a price,
/// balances below zero to zero, and the current world to the current city's.
void KeepInRange(GameDataCommonModel& account) {
    const GameDataManager& tables = GameDataManager::Instance();
    const int earning = HighestIn(tables.t_earnLevelContainer, &t_earnLevelBean::m_t_id);
    const int speed = HighestIn(tables.t_speedContainer, &t_speedBean::m_t_id);
    // A world's level table prices each level up to the next.
    const int cleaner = HighestIn(tables.t_cityLevelContainer, &t_cityLevelBean::m_level, 1);
    // A saved earningLv of 0 becomes 1, and one of 500 becomes the table's highest. The cleaner
    // bound is the highest level over the rows of all worlds, not of this world alone.
    for (BigCityData& world : account.listBigCity) {
        BigCityDataModel& record = world.datasource;
        record.earningLv = std::clamp(record.earningLv, 1, earning);
        record.speedLv = std::clamp(record.speedLv, 1, speed);
        record.cleanerLv = std::clamp(record.cleanerLv, 1, cleaner);
        record.CoinCount = std::max(record.CoinCount, 0);
    }
    account.diamondCount = std::max(account.diamondCount, 0);
    // The current world is the current city's, or the map and the end of the world would follow another.
    if (const t_cityBean* city = BeanManager::Instance().GetCityBean(account.CurCityId)) {
        account.CurBigCityId = city->m_bigCityId;
    }
}

}  // namespace

GameData::GameData() {
    EventDispatcher& events = EventDispatcher::Instance();
    events.AddListener(EventID::OnGarbageDestroy, this, &GameData::RecordCollected);
    events.AddListener(EventID::OnDistanceTravelled, this, &GameData::RecordDistance);
}

void GameData::Init() {
    if (isInit) return;
    // The order matters: the city is looked up by an id from the account, so the account comes
    // first. The tables must be loaded by now, since an empty level table sets no upper bound.
    commonData = Archive::Instance().GetCommonData();
    KeepInRange(commonData.DataSource());
    curCityData = Archive::Instance().GetCityData(commonData.CurCityId());
    isInit = true;
}

BigCityData& GameData::CurrentWorld() {
    return curCityData ? curCityData->bigCityData() : commonData.GetBigCityData(commonData.CurBigCityId());
}

bool GameData::CheckCollectedGarbageContained(std::string_view path) const {
    if (!curCityData) return false;
    const std::vector<GarbageData>& collected = curCityData->dataModel().GarbageCollected;
    // Only the path identifies a piece; its site's name is not compared.
    return std::ranges::find(collected, path, &GarbageData::path) != collected.end();
}

void GameData::RecordCollected(std::string_view /*evtId*/, const Payload& payload) {
    const Garbage* garbage = payload[0].AsObject<Garbage>();
    if (garbage) RecordCollectedPiece({garbage->path, garbage->belongBuildingName});
}

void GameData::RecordCollectedPiece(GarbageData piece) {
    // Without this check a piece reported twice would be stored and counted twice.
    if (!curCityData || CheckCollectedGarbageContained(piece.path)) return;
    std::vector<GarbageData>& collected = curCityData->dataModel().GarbageCollected;
    collected.push_back(std::move(piece));
    const int inCity = static_cast<int>(collected.size());
    int& total = commonData.DataSource().TotalCollectedCount;
    // The account's total never falls behind the city's list. With a total of 3 and a list that
    // has just grown to 10, it becomes 10 and not 4.
    total = std::max(SaturatingAdd(total, 1), inCity);
    curCityData->OnGarbageCollected(inCity);
    // Totals 1 to 19 are each reported, then 20, 40, 60 and so on; 25 is not.
    if (total < kProgressInterval || total % kProgressInterval == 0) {
        EventDispatcher::Instance().DispatchEvent(AnalyticsEventID::Progress, {fmt::format("Count_{}", total)});
    }
}

void GameData::RecordDistance(std::string_view /*evtId*/, const Payload& payload) {
    // The payload holds the distance so far, which replaces the stored one and is not added to it.
    if (curCityData) curCityData->SetDistanceTravelled(payload[0].AsFloat());
}

int GameData::GetGarbageWorthCoin(int weight, float extroRatio) {
    const t_earnLevelBean* earning = BeanManager::Instance().GetEarnLevelBean(CurrentWorld().EarningLv());
    if (!earning) return 0;
    // The product is taken in 64 bits, as two large ints could overflow. The doubled worth is made
    // whole before the ratio applies: weight 3 and coinBase 5 give 30, and a ratio of 1.5 then
    // gives 45.
    const int worth =
        ToInt(BufferData::GetADBufferMultyCoin() * static_cast<float>(int64_t{weight} * earning->m_coinBase));
    return ToInt(static_cast<float>(worth) * extroRatio);
}

bool GameData::IsDIYGarbageAllCollectedByPriority(const std::string& belongName, double priority) const {
    // Equal priority does not block. With pieces of priority 2 and 3 waiting, 2 passes and 3 does
    // not. A site with nothing waiting passes for any priority.
    return std::ranges::none_of(GarbageManager::Instance().GetCandidateGarbages(belongName),
                                [priority](const Garbage* piece) { return piece->garbageData->m_priority < priority; });
}

bool GameData::IsDIYGarbageAllCollectedByIndex(const std::string& belongName, int index) const {
    int total = 0, rest = 0;
    GarbageManager::Instance().GetGarbageProgress(belongName, total, rest);
    // With 10 pieces and 7 left, 3 are collected, so index 3 passes and 4 does not.
    return total - rest >= index;
}

bool GameData::IsDIYGarbageAllCollected(const std::string& belongName) const {
    const GarbageManager& garbage = GarbageManager::Instance();
    return garbage.CandidateCount(belongName) + garbage.TargetCount() == 0;
}

bool GameData::IsDIYGarbageAllCollected() const {
    const t_cityBean* city = BeanManager::Instance().GetCityBean(commonData.CurCityId());
    if (!city || !curCityData) return false;
    const std::vector<std::string>& sites = curCityData->dataModel().fixBuildings;
    // The list holds only started sites, and all_of is true for an empty list, so the count must
    // be checked as well.
    return std::ssize(sites) >= city->m_garbageDIYAreaCount &&
           std::ranges::all_of(sites, [this](const std::string& site) { return IsDIYGarbageAllCollected(site); });
}

bool GameData::IsDIYDecorationAllSet() const {
    const t_cityBean* city = BeanManager::Instance().GetCityBean(commonData.CurCityId());
    if (!city || !curCityData) return false;
    // Only the sum over all sites counts: 2 choices at one site and 3 at another meet a required
    // 5.
    int64_t chosen = 0;
    for (const FixDecorationBean& site : curCityData->dataModel().fixDecorations)
        chosen += std::ssize(site.listDecoration);
    return chosen >= city->m_DecorationNumber;
}

bool GameData::IsCurCityGarbageAllCollected() {
    // This stops a finished city from being announced again. Until IsGameFinished is set, every
    // call that passes the checks below announces anew.
    if (GameCenter::Instance().IsGameFinished) return true;
    if (!IsDIYGarbageAllCollected() || !IsDIYDecorationAllSet()) return false;
    // Stored before the announcements, so that listeners can read it and the notification still
    // carries this city if a listener of the first event changes the current one.
    LastCityIdWhenCompleted = commonData.CurCityId();
    log::Error("this.curCityData.GarbageCollected.Count:{}", curCityData->dataModel().GarbageCollected.size());
    EventDispatcher::Instance().DispatchEvent(EventID::OnCurCityCollectGarbageFinished);
    EventManager::Instance().PostNotification(NotificationKey::OnGameFinishNotification, LastCityIdWhenCompleted);
    return true;
}

}  // namespace kerbside
