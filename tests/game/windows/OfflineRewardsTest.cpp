#include <gmock/gmock.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "framework/util/NumberExt.h"
#include "framework/windows/WindowManager.h"
#include "game/CityScreen.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/main/MainWindow.h"
#include "windows/rewards/OffLineRewardType.h"

namespace kerbside {
namespace {

using playtest::IsShown;

constexpr std::string_view kWindow = "OfflineRewardsWindow";

int Coins() {
    return GameData::Instance().CurrentWorld().CoinCount();
}

// The window is offered the income of the whole minutes away, at most an hour of it; it shows and pays twice that
// by its close button, and three times as much again for an advert. Coins arrive only when the flight lands.
TEST(OfflineRewards, TheIncomeAwayIsPaidTwiceOverByATapOrSixTimesForAnAdvert) {
    const struct {
        double secondsAway;
        const char* button;
        int minutesPaid, times;
    } cases[] = {
        {10 * 60 + 30, "CloseBtn", 10, 2},
        {3 * 3600, "CloseBtn", 60, 2},
        {5 * 60, "WatchAdBtn", 5, 6},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.secondsAway);
        playtest::Session game({.tutorialDone = true});
        AwaitMainWindow(game);
        game.Wait(60);
        game.Restart(each.secondsAway);
        AwaitMainWindow(game);
        ASSERT_TRUE(game.WaitUntil([] { return IsShown("OfflineRewardsWindow/AniBg"); }, 3));
        const int income = BeanManager::Instance().GetOffLineCoinReward()->m_reward * each.minutesPaid;
        EXPECT_EQ(game.Run("text OfflineRewardsWindow/RewardText"), NumberExt::FormatKM(2 * income, 1) + "\n");
        EXPECT_EQ(Time::Scale(), 0);  // The city waits for the answer.

        EXPECT_FALSE(IsShown("OfflineRewardsWindow/CloseBtn"));  // Not at first, though nothing else runs.
        game.Wait(1.6);
        const int coins = Coins();
        game.Run(fmt::format("tap {}/{}", kWindow, each.button));
        EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(kWindow));
        EXPECT_EQ(Coins(), coins);
        Time::SetScale(0);  // Only the flight pays from here.
        EXPECT_TRUE(game.WaitUntil([&] { return Coins() == coins + each.times * income; }, 3));
        game.Wait(2);
        EXPECT_EQ(Coins(), coins + each.times * income);  // Once.
    }
}

// Every kind through both buttons: what it shows, what lands in the purse and what its opener is told.
TEST(OfflineRewards, EachKindShowsItsAmountAndPaysByItsButton) {
    using Kind = OffLineRewardType;
    const struct {
        Kind kind;
        int amount;
        const char* button;
        const char *shown, *onAdvert;
        int coins, diamonds;
        const char* told;
    } cases[] = {
        {Kind::Offline, 600, "CloseBtn", "1.2K", "3.6K", 1200, 0, "false"},
        {Kind::Offline, 600, "WatchAdBtn", "1.2K", "3.6K", 3600, 0, "true"},
        {Kind::LevelUp, 500000, "CloseBtn", "500.0K", "2.5M", 500000, 0, "false"},
        {Kind::LevelUp, 240, "WatchAdBtn", "240", "1.2K", 1200, 0, "true"},
        {Kind::GiftDiamond, 1500, "CloseBtn", "1,500", nullptr, 0, 0, "false"},
        {Kind::GiftDiamond, 1500, "WatchAdBtnDiamond", "1,500", nullptr, 0, 1500, "true"},
        {Kind::GigtCoin, 1500, "WatchAdBtnDiamond", "1.5K", nullptr, 1500, 0, "true"},
    };
    playtest::Session game{{.tutorialDone = true}};
    AwaitMainWindow(game);
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(each.kind), each.button));
        Object opener;
        std::string told;
        WindowManager::Instance().ShowWindow(
            kWindow, false, WindowLayer::Hud, {},
            {each.kind, each.amount,
             Callback<bool>{&opener, [&](bool watched) { told += watched ? "true" : "false"; }}});
        game.Wait(.1);
        EXPECT_EQ(game.Run("text OfflineRewardsWindow/RewardText"), fmt::format("{}\n", each.shown));
        if (each.onAdvert) {
            EXPECT_EQ(game.Run("text OfflineRewardsWindow/BtnAmount"), fmt::format("{}\n", each.onAdvert));
        }
        const int coins = Coins(), diamonds = GameData::Instance().commonData.DiamondCount();
        game.Wait(1.5);
        game.Run(fmt::format("tap {}/{}", kWindow, each.button));
        EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(kWindow));
        Time::SetScale(0);  // The city earns nothing while the flight lands.
        game.Wait(1.5);
        EXPECT_EQ(told, each.told);
        EXPECT_EQ(Coins(), coins + each.coins);
        EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds + each.diamonds);
    }
}

TEST(OfflineRewards, ShortAbsencesAndAFreshStartOfferNothing) {
    playtest::Session game{{.tutorialDone = true}};
    AwaitMainWindow(game);
    game.Wait(2);
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(kWindow));
    game.Restart(100);  // With the second of loading, still short of two minutes.
    AwaitMainWindow(game);
    game.Wait(2);
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(kWindow));
}

// Only time in the background is time away: a game cut off in the foreground is paid nothing for the time played.
TEST(OfflineRewards, OnlyTheTimeInTheBackgroundCountsWhenTheGameIsCutOff) {
    const struct {
        const char* name;
        const char* beforeTheKill;
        bool isPaid;
    } cases[] = {
        {"in the background", "focus off", true},
        {"in the foreground after focus came back", "focus off\nfocus on", false},
        {"in the foreground after a city ended", "cycle cities 1", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        playtest::Session game({.tutorialDone = true});
        AwaitMainWindow(game);
        game.Run(each.beforeTheKill);
        game.Kill();
        game.Restart(180);
        AwaitMainWindow(game);
        game.Wait(2);
        EXPECT_EQ(WindowManager::Instance().IsWindowOpen(kWindow), each.isPaid);
    }
}

}  // namespace
}  // namespace kerbside
