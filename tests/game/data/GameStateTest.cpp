/*
 * Tests the rules of the game's records without running a game: balances, levels, skins, the slot
 * machine, building bonuses and the end of a city. The fixture fills a few table rows and calls
 * Init(); a test then adds the rows it needs, changes the account, world or city, and checks both
 * the results and what the listeners heard. Most lookups go from a level, name or ID in the
 * records to a table row, so the rows and the records must match.
 */
#include <gmock/gmock.h>

#include <climits>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "data/tables/Kinds.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventManager.h"
#include "game/AppManager.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using namespace TableKinds;
using testing::ElementsAre;

// The order of the rows is kept, so comparing with ElementsAre checks the order as well as the
// content.
template <class Row>
std::vector<int> Ids(const Rows<Row>& rows) {
    std::vector<int> ids;
    for (const Row* row : rows) ids.push_back(row->m_t_id);
    return ids;
}

class GameState : public testing::Test {
protected:
    // City 1 needs two sites and two decorations to be finished. Cleaner skins take 5 pieces and
    // truck skins 2; the icon, such as "man49", is the name under which a skin is unlocked.
    GameState() {
        tables.t_cityContainer.Add(
            {.m_t_id = 1, .m_cityName = "town", .m_garbageDIYAreaCount = 2, .m_bigCityId = 1, .m_DecorationNumber = 2});
        for (const int id : {1, 2, 49, 50})
            tables.t_cleanerContainer.Add({.m_t_id = id, .m_icon = fmt::format("man{}", id), .m_fragments = 5});
        for (const int id : {2, 3})
            tables.t_carContainer.Add({.m_t_id = id, .m_icon = fmt::format("car{}", id), .m_fragments = 2});
        game.Init();
    }

    GameDataManager& tables = GameDataManager::Instance();
    BeanManager& beans = BeanManager::Instance();
    GameData& game = GameData::Instance();
    CommonData& account = game.commonData;
    Object listener;
    LogCapture log;
};

TEST_F(GameState, ListenersHearOfChangesOnlyAndAllButTwoBeforeTheStore) {
    BigCityData& world = game.CurrentWorld();
    // The setter runs twice with 9, and one notice must come. Each notice is recorded with what
    // the getter returned at that moment: the truck ID and the cleaner level already give 9, the
    // other five still give the old value. A listener on those must use its argument and not read
    // the record.
    const auto check = [this](Signal<int>& signal, auto& record, auto get, auto set, bool storedFirst) {
        const int before = (record.*get)();
        std::vector<std::pair<int, int>> heard;
        signal.Add(&listener, [&](int value) { heard.emplace_back(value, (record.*get)()); });
        (record.*set)(9);
        (record.*set)(9);
        EXPECT_THAT(heard, ElementsAre(std::pair(9, storedFirst ? 9 : before)));
        EXPECT_EQ((record.*get)(), 9);
        // The listener refers to locals of this call, so it must be gone before they are.
        signal.Clear();
    };
    check(game.onDiamondCountChanged, account, &CommonData::DiamondCount, &CommonData::SetDiamondCount, false);
    check(game.onCarIdChanged, account, &CommonData::CarId, &CommonData::SetCarId, true);
    check(game.onNormalCleanerIdChanged, account, &CommonData::NormalCleanerId, &CommonData::SetNormalCleanerId, false);
    check(game.onCoinCountChanged, world, &BigCityData::CoinCount, &BigCityData::SetCoinCount, false);
    check(game.onEarningLvChanged, world, &BigCityData::EarningLv, &BigCityData::SetEarningLv, false);
    check(game.onSpeedLvChanged, world, &BigCityData::SpeedLv, &BigCityData::SetSpeedLv, false);
    check(game.onCleanerLvChanged, world, &BigCityData::CleanerLv, &BigCityData::SetCleanerLv, true);
}

TEST_F(GameState, BalancesSaturate) {
    // Twice INT_MAX - 1 is 4294967292, more than an int holds, so the second addition must stop at
    // INT_MAX and not wrap round to a negative balance.
    for (int i = 0; i < 2; ++i) {
        account.AddDiamonds(INT_MAX - 1);
        game.CurrentWorld().AddCoins(INT_MAX - 1);
    }
    EXPECT_EQ(account.DiamondCount(), INT_MAX);
    EXPECT_EQ(game.CurrentWorld().CoinCount(), INT_MAX);
}

// The expected coins are more than weight, base and ratio alone give: 3 times 5 times 1.5 is 22.5,
// yet 45 is due. The last case goes far beyond an int and must end at INT_MAX.
TEST_F(GameState, WorthIsTruncatedAfterEachFactor) {
    const struct {
        int weight, base;
        float ratio;
        int coins;
    } cases[] = {{3, 5, 1.5f, 45}, {1, 1, 1.9f, 3}, {3, INT_MAX, 2, INT_MAX}};
    int level = 0;
    for (const auto& each : cases) {
        tables.t_earnLevelContainer.Add({.m_t_id = ++level, .m_coinBase = each.base});
        game.CurrentWorld().SetEarningLv(level);
        EXPECT_EQ(game.GetGarbageWorthCoin(each.weight, each.ratio), each.coins);
    }
}

// A missing row gives what changes nothing: 1 for the speed factor, 0 for sums and coins, and an
// empty text. The five log entries are for the earning, speed and level-up rows, the text and the
// unknown building; the second round adds none.
TEST_F(GameState, WhatHasNoRowIsLoggedAndNeutral) {
    account.DataSource().OwnBuildings = {"pulled down long ago"};
    EXPECT_EQ(game.GetGarbageWorthCoin(1, 1), 0);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_FALSE(beans.GetSpeedBean(game.CurrentWorld().SpeedLv()));
        EXPECT_EQ(beans.CurrentCoinUnit(), 0);
        EXPECT_EQ(beans.GetStringByLanguage(4), "");
        EXPECT_EQ(BufferData::GetBuildBufferMultySpeed(), 1);
        EXPECT_EQ(BufferData::GetBuildBufferAddNormalCleaner(), 0);
    }
    EXPECT_EQ(log.errors.size(), 5u) << "each missing row and building is logged once";
}

TEST_F(GameState, EachPieceCountsOnceAndProgressIsReportedLessOftenAfterTwenty) {
    std::vector<std::string> reports;
    int inCity = 0;
    EventDispatcher::Instance().AddListener("Progress", &listener, [&](std::string_view, const Payload& payload) {
        reports.push_back(payload[0].AsText());
    });
    game.onGarbageCollected.Add(&listener, [&](int count) { EXPECT_EQ(count, ++inCity); });
    account.DataSource().TotalCollectedCount = 17;  // From earlier cities.
    // i / 2 names each piece twice, so 60 calls bring 30 pieces and the total goes from 17 to 47.
    // Up to 20 each piece is reported, after that just each twentieth, which here is 40. The
    // city's own count starts at 1 regardless of the earlier total.
    for (int i = 0; i < 60; ++i) game.RecordCollectedPiece({fmt::format("can{}", i / 2), "pier"});
    EXPECT_EQ(inCity, 30);
    EXPECT_EQ(account.DataSource().TotalCollectedCount, 47);
    EXPECT_THAT(reports, ElementsAre("Count_18", "Count_19", "Count_20", "Count_40"));
}

// First one site and two decorations are done, then two sites and one decoration: neither is
// enough. At last the pier has both decorations and the mill none, which counts, as decorations
// are summed over the city. The check itself announces the end, first as event "500" and then with
// the city's ID.
TEST_F(GameState, ACityEndsOnceEnoughSitesAndDecorationsAreDone) {
    std::vector<int> announced;
    EventDispatcher::Instance().AddListener("500", &listener, [&] { announced.push_back(500); });
    EventManager::Instance().AddObserver(NotificationKey::OnGameFinishNotification, &listener,
                                         [&](const Value& city) { announced.push_back(city.AsInt()); });
    CityDataModel& city = game.curCityData->dataModel();
    city.fixBuildings = {"pier"};
    city.fixDecorations = {{"pier", {{"lamp", "a"}}}, {"mill", {{"sail", "b"}}}};
    EXPECT_FALSE(game.IsCurCityGarbageAllCollected());
    city.fixBuildings.push_back("mill");
    city.fixDecorations[1].listDecoration.clear();
    EXPECT_FALSE(game.IsCurCityGarbageAllCollected());
    city.fixDecorations[0].listDecoration.push_back({"bench", "c"});
    EXPECT_TRUE(game.IsCurCityGarbageAllCollected());
    EXPECT_THAT(announced, ElementsAre(500, 1));
}

// The first gift of 5 reaches the price and still unlocks nothing; the sixth piece does. The
// seventh is counted, but listeners no longer hear of it.
TEST_F(GameState, FirstPiecesNeverUnlockASkinAndLaterOnesDoOnce) {
    std::vector<int> heard;
    game.OnSlotsPiecesCountChange.Add(&listener, [&](int pieces) { heard.push_back(pieces); });
    account.AddSlotsPieceCount("man2", 5);
    EXPECT_FALSE(account.IsSkinUnlocked("man2"));
    account.AddSlotsPieceCount("man2", 1);
    account.AddSlotsPieceCount("man2", 1);
    EXPECT_EQ(account.DataSource().CharacterUnlockInfo["man2"], SavedValue(1));
    EXPECT_EQ(account.GetSlotspieceCount("man2"), 7);
    EXPECT_THAT(heard, ElementsAre(5, 6));
}

TEST_F(GameState, TheSlotMachineOffersOnlyWhatCanStillBeWon) {
    // Each row's ID equals its type, so the expected IDs below are the values of the kSlot
    // constants.
    for (const int type : {kSlotGold, kSlotPiece, kSlotJackpot, kSlotTruck1, kSlotTruck2}) {
        tables.t_slotsContainer.Add({.m_t_id = type, .m_type = type, .m_value = type == kSlotTruck1 ? 2.9f : 3});
    }
    tables.t_boxContainer.Add({.m_t_id = 1, .m_skin_type = kCleanerSkin, .m_skin_id = 2});
    tables.t_boxContainer.Add({.m_t_id = 2, .m_skin_type = kTruckSkin, .m_skin_id = 3});
    const t_slotsBean *jackpot = beans.GetSlotsSkinItem(), *truck = beans.GetSLotsBenansWithId(kSlotTruck1);

    // man49 now has the 5 pieces it needs but is still listed as locked. Unlocking another skin,
    // car2, is what makes it count as unlocked further down.
    account.AddSlotsPieceCount("man49", 5);
    EXPECT_THAT(Ids(beans.GetLockedCleanerBeans()), ElementsAre(2, 49)) << "nothing is tested before the first unlock";
    EXPECT_THAT(Ids(beans.GetSlotsBeansWithTemp({truck, jackpot})), ElementsAre(1, 3, 4));

    account.UnlockSkin("car2");
    EXPECT_THAT(Ids(beans.GetSlotsBeansWithTemp({jackpot})), ElementsAre(1, 3, 6));
    EXPECT_TRUE(account.IsSkinUnlocked("man49"));
    EXPECT_THAT(Ids(beans.GetSlotsBeans()), ElementsAre(1, 3, 4, 6));

    // car3 gets the 2 pieces its row asks for, so box 2 drops out and box 1, for cleaner 2, is
    // left. Once man2 is unlocked too, neither box has anything to win and the machine offers two
    // rows fewer.
    account.AddSlotsPieceCount("car3", 2);
    EXPECT_THAT(Ids(beans.GetCanUseInSlotsPieces()), ElementsAre(1));
    account.UnlockSkin("man2");
    EXPECT_THAT(Ids(beans.GetSlotsBeans()), ElementsAre(1, 3));
    EXPECT_THAT(Ids(beans.GetSlotsBeansWithTemp({})), ElementsAre(1));
}

TEST_F(GameState, AWorldRemembersEveryVariantBoughtOnce) {
    BigCityData& world = game.CurrentWorld();
    // The second "red" adds nothing, while "blue" is kept beside the first and does not replace
    // it. The same part at the mill is stored apart from the pier's, and city 4 has no record at
    // all.
    for (const char* part : {"red", "blue", "red"}) world.SetDecorationPart(3, "pier", {"lamp", part});
    world.SetDecorationPart(3, "mill", {"lamp", "red"});
    EXPECT_EQ(world.GetDecoration(3, "pier")->listDecoration.size(), 2u);
    EXPECT_EQ(world.GetDecoration(3, "mill")->listDecoration.size(), 1u);
    EXPECT_FALSE(world.GetDecoration(4, "pier"));
}

TEST_F(GameState, BuildingsAddTheirKindsBonusAndCleanersAreTruncatedOneByOne) {
    tables.t_buildingBufferContainer.Add({.m_t_id = kBonusSpeed, .m_value = 0.25f});
    tables.t_buildingBufferContainer.Add({.m_t_id = kBonusCleaners, .m_value = 1.9f});
    int id = 0;
    // Two buildings have kind 2 and two have kind 3; kinds 1 and 5 must add nothing here. The
    // speed bonuses are added, 1 + 0.25 + 0.25 = 1.5, not multiplied. The cleaners are cut to
    // whole numbers per building, 1 + 1 = 2, where cutting the sum of 3.8 would give 3.
    for (const int kind : {2, 3, 2, 3, 1, 5}) {
        const std::string name = std::to_string(++id);
        tables.t_buildingContainer.Add({.m_t_id = id, .m_name = name, .m_bufferType = kind});
        account.DataSource().OwnBuildings.push_back(name);
    }
    EXPECT_EQ(BufferData::GetBuildBufferMultySpeed(), 1.5f);
    EXPECT_EQ(BufferData::GetBuildBufferAddNormalCleaner(), 2);
}

TEST_F(GameState, QueriesFollowTheLevelsAndTheLanguage) {
    tables.t_levelupContainer.Add({.m_t_id = 4, .m_bonus = 70});
    game.CurrentWorld().SetCleanerLv(3);
    game.CurrentWorld().SetSpeedLv(2);
    EXPECT_EQ(beans.CurrentCoinUnit(), 70);

    tables.t_languageContainer.Add({.m_t_id = 2, .m_EN = "SPEED", .m_CN = "速度"});
    // The language is looked up on each call, so a change takes effect at once. "FR" has no text
    // of its own and falls back to the English one.
    for (const auto& [language, text] : {std::pair{"EN", "SPEED"}, {"CN", "速度"}, {"FR", "SPEED"}}) {
        AppManager::Instance().LanguageType = language;
        EXPECT_EQ(beans.GetStringByLanguage(2), text);
    }
}

}  // namespace
}  // namespace kerbside
