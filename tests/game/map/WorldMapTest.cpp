/*
 * Drives the world map window in a whole game session: travel between the county and the coast,
 * the coins each world keeps, and city rewards that count down across a restart. The tests write
 * progress through Account() and restart, so the game starts from those values, then open the map
 * and tap its controls by path. Map items belong to the open window, so they are fetched again
 * after a restart. Balances are read just before a tap and compared just after it.
 */
#include <gtest/gtest.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Globals.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/text/Language.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/map/NewMapWindow.h"
#include "playtest/Session.h"
#include "sites/truck/Player.h"

namespace kerbside {
namespace {

constexpr std::string_view kOpenMap = "open NewMapWindow\nwait 1\n";
constexpr int kFirstCoastCity = 6;

CommonData& Account() {
    return GameData::Instance().commonData;
}

NewMapWindow& Map() {
    auto* map = WindowManager::Instance().GetWindow<NewMapWindow>(WindowNames::NewMapWindow);
    // Throwing ends the test at once, where a null map would otherwise be used by the caller.
    if (!map) throw playtest::Failure("the map is not open");
    return *map;
}

/// A game of the real cities whose saves say that the first `finished` cities of the county are done.
void StartWithFinishedCities(playtest::Session& game, int finished) {
    game.Wait(2);
    // City ids count from 1, so three finished cities put both the current city and the county's
    // progress at 4.
    Account().SetCurCityId(1 + finished);
    Account().GetBigCityData(1).SetProCityId(1 + finished);
    game.Restart();
    game.Wait(2);
}

TEST(WorldMap, TheCoastOpensWithThreeFinishedCitiesAndEachWorldKeepsItsPurse) {
    const struct {
        int finished;
        bool opens;
    } cases[] = {{2, false}, {3, true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.finished);
        ResetGlobals();
        playtest::Session game;
        StartWithFinishedCities(game, each.finished);
        // Set after the restart, so that the county holds a known sum when the player leaves it.
        GameData::Instance().CurrentWorld().SetCoinCount(500);

        game.Run(kOpenMap);
        const NewMapCityItem& coast = *Map().ui_SecondCity->mItems.front();
        EXPECT_EQ(coast.mIcon->IsInteractable(), each.opens);
        EXPECT_EQ(coast.mNextViewBg->Owner().IsActiveSelf(), !each.opens);
        if (!each.opens) {
            EXPECT_EQ(coast.mNextText->GetText(), ToLanguageValue(LanguageType::Finish_previous_3rd_area_to_unlock));
        }
        EXPECT_EQ(Map().ui_NoticeView->Owner().IsActiveSelf(), each.opens);

        // The tap is also made while the coast is shut, where it must leave the player in big city
        // 1.
        game.Run("tap NewMapWindow/Controls/Right\nwait 1\ntap NewMapWindow/SecondCity/Item(Clone)/Icon\nwait 3");
        EXPECT_EQ(Account().CurBigCityId(), each.opens ? 2 : 1);
        if (!each.opens) continue;
        EXPECT_EQ(Account().CurCityId(), kFirstCoastCity);
        EXPECT_EQ(Account().GetBigCityData(1).CoinCount(), 500);
        // The coast has its own purse: the county's 500 coins stay behind and do not show up here.
        EXPECT_LT(GameData::Instance().CurrentWorld().CoinCount(), 500);

        // Back to the county, at the city where it was left.
        game.Run(kOpenMap);
        game.Run("tap NewMapWindow/Controls/Left\nwait 1\ntap NewMapWindow/FirstCity/Item(Clone)/Icon\nwait 3");
        EXPECT_EQ(Account().CurBigCityId(), 1);
        EXPECT_EQ(Account().CurCityId(), 1 + each.finished);
        // A lower bound, because the county is running again and may have earned coins during the
        // wait.
        EXPECT_GE(GameData::Instance().CurrentWorld().CoinCount(), 500);
    }
}

TEST(WorldMap, TheCoastCanBeEnteredInTheMiddleOfARepair) {
    ResetGlobals();
    playtest::Session game;
    StartWithFinishedCities(game, 3);
    // The player is looked up on each poll, as there may be no truck yet when the waiting starts.
    const auto isRepairing = [] {
        const Player* truck = GameCenter::Instance().player.Get();
        return truck && truck->CurrentFixState();
    };
    ASSERT_TRUE(game.WaitUntil(isRepairing, 90));
    game.Run("play 4\nopen NewMapWindow\ntap NewMapWindow/Controls/Right\nwait 1");
    // Playing on for five seconds after the change lets anything left over from the broken-off
    // repair show itself in the new city.
    game.Run("tap NewMapWindow/SecondCity/Item(Clone)/Icon\nwait 3\nplay 5");
    EXPECT_EQ(Account().CurCityId(), kFirstCoastCity);
    // The county's progress stays at 1 + 3 = 4, although the current city is now on the coast.
    EXPECT_EQ(Account().GetBigCityData(1).proCityId(), 4);
}

TEST(WorldMap, ATakenRewardCountsDownAcrossARestartWhateverTheClockSays) {
    const struct {
        double secondsAway;  // From the start of the first run to that of the second.
        int leastLeft, mostLeft;
    } cases[] = {
        {600, 2990, 3010},     // It counts on from where it was.
        {-86400, 3590, 3600},  // A clock set back gives a full period, not more.
        {4000, 0, 0},          // Ready again.
        {3e9, 0, 0},           // Far ahead.
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.secondsAway);
        ResetGlobals();
        playtest::Session game;
        game.Wait(2);
        // The period is 3600 seconds, so a start 3601 seconds ago makes the reward ready at once.
        // It has to be written before the helper restarts the game.
        Account().DataSource().UnLockSmallCityTime["1"] = DateTime::Now().AddSeconds(-3601).ToText();
        StartWithFinishedCities(game, 1);
        const int reward = BeanManager::Instance().GetCityBean(1)->m_EarningCount;

        game.Run(kOpenMap);
        int diamonds = Account().DiamondCount();
        // Leaving the alert by its close button pays the reward once; the advert button further
        // down pays it twice.
        game.Run("tap NewMapWindow/FirstCity/Item(Clone)/GetBtn\nwait 1\ntap NewMapAlertWindow/CloseBtn\nwait 2");
        EXPECT_EQ(Account().DiamondCount(), diamonds + reward);
        EXPECT_FALSE(Map().ui_FirstCity->mItems.front()->mGetBtn->IsEnabled());

        // With 600 seconds away, 3600 - 600 = 3000 are left, and the bounds allow ten seconds
        // either way for the time spent playing.
        game.Restart(each.secondsAway);
        game.Wait(2);
        game.Run(kOpenMap);
        const NewCityWindowCountDown* countDown = CityBuildRewardManager::Instance().GetLastNewCityWindowCountDown(1);
        ASSERT_NE(countDown, nullptr);
        EXPECT_GE(countDown->LastTime, each.leastLeft);
        EXPECT_LE(countDown->LastTime, each.mostLeft);
        const NewMapCityItem& city = *Map().ui_FirstCity->mItems.front();
        // A limit of 0 marks the cases whose reward must be ready, and the button has to agree
        // with the countdown.
        EXPECT_EQ(city.mGetBtn->IsEnabled(), each.mostLeft == 0);
        if (each.mostLeft != 0) continue;

        // Read again, since the first reward has already changed the balance.
        diamonds = Account().DiamondCount();
        game.Run("tap NewMapWindow/FirstCity/Item(Clone)/GetBtn\nwait 1\ntap NewMapAlertWindow/AdButton\nwait 2");
        EXPECT_EQ(Account().DiamondCount(), diamonds + 2 * reward);
    }
}

}  // namespace
}  // namespace kerbside
