#include <gmock/gmock.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/Kinds.h"
#include "engine/platform/DateTime.h"
#include "framework/windows/WindowManager.h"
#include "game/CityScreen.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/main/MainWindow.h"

namespace kerbside {
namespace {

using playtest::IsShown;

constexpr double kDay = 24 * 60 * 60;

GameDataCommonModel& Account() {
    return GameData::Instance().commonData.DataSource();
}

size_t DaysClaimed() {
    return Account().SignInInfo.size();
}

/// Taps its sign-in button, as a player would.
void OpenDailyBonus(playtest::Session& game) {
    UnfoldLeftColumn(game);
    game.Run("tap MainWindow/LeftItemsArea/SignBtn\nwait .1");
    ASSERT_TRUE(WindowManager::Instance().IsWindowOpen("DailyBounsWindow"));
}

int DiamondsOf(int day) {
    const t_signBean& row = *BeanManager::Instance().GetSignBeanWithid(day);
    return row.m_type == TableKinds::kSignDiamonds ? static_cast<int>(row.m_value) : 0;
}

// The n-th claim pays day n, whatever the gap since the one before, and only once a calendar day.
TEST(DailyBonus, SevenDaysAreSignedInOneADayAndPayTheirRewards) {
    playtest::Session game({.tutorialDone = true});
    AwaitCity(game);
    const std::string skin = BeanManager::Instance().GetCleanerBean(TableKinds::kSignInCleanerId)->m_icon;
    const double daysAway[] = {0, 1, 1, 3, 1, 1, 1};  // Day 4 comes after three days without play.
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        if (day > 1) {
            game.Restart(daysAway[day - 1] * kDay);
            AwaitCity(game);
        }
        EXPECT_TRUE(IsShown("MainWindow/LeftItemsArea/ShowRedDot"));  // Today is still to claim.
        const int diamonds = GameData::Instance().commonData.DiamondCount();

        OpenDailyBonus(game);
        ASSERT_TRUE(game.WaitUntil([&] { return DaysClaimed() == static_cast<size_t>(day); }, 3));
        EXPECT_EQ(Account().SignInInfo.back(), DateTime::Now().ToDateText());
        const int expected = diamonds + DiamondsOf(day);
        EXPECT_TRUE(game.WaitUntil([&] { return GameData::Instance().commonData.DiamondCount() == expected; }, 5));
        EXPECT_EQ(GameData::Instance().commonData.IsSkinUnlocked(skin), day >= 3);
        EXPECT_FALSE(IsShown("MainWindow/LeftItemsArea/SignRedDot"));
        for (int shown = 1; shown <= 7; ++shown) {
            EXPECT_EQ(IsShown(fmt::format("DailyBounsWindow/Day{}/Mask", shown)), shown <= day) << shown;
        }

        game.Run("tap DailyBounsWindow/CloseBtn\nwait .5");
        if (day == 7) break;
        // A second look on the same day claims nothing.
        OpenDailyBonus(game);
        game.Wait(3);
        EXPECT_EQ(DaysClaimed(), static_cast<size_t>(day));
        EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), expected);
        game.Run("tap DailyBounsWindow/CloseBtn\nwait .5");
    }

    // All seven are taken: the button is gone for good, also from an unfolded column on a later day.
    EXPECT_FALSE(IsShown("MainWindow/LeftItemsArea/SignBtn"));
    game.Restart(kDay);
    AwaitCity(game);
    game.Run("tap MainWindow/LeftItemsArea/ShowButton\nwait .6");
    EXPECT_TRUE(IsShown("MainWindow/LeftItemsArea/ClothBtn"));
    EXPECT_FALSE(IsShown("MainWindow/LeftItemsArea/SignBtn"));
    EXPECT_EQ(DaysClaimed(), 7u);
}

TEST(DailyBonus, AClaimCutShortByClosingIsNeitherPaidNorBookedAndComesAgain) {
    playtest::Session game({.tutorialDone = true});
    AwaitCity(game);
    const int diamonds = GameData::Instance().commonData.DiamondCount();
    OpenDailyBonus(game);
    game.Run("wait .5\ntap DailyBounsWindow/CloseBtn\nwait 3");  // The stamp is still falling.
    EXPECT_EQ(DaysClaimed(), 0u);
    EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds);
    EXPECT_TRUE(IsShown("MainWindow/LeftItemsArea/SignBtn"));

    OpenDailyBonus(game);
    EXPECT_TRUE(game.WaitUntil([] { return DaysClaimed() == 1; }, 3));
    EXPECT_TRUE(
        game.WaitUntil([&] { return GameData::Instance().commonData.DiamondCount() == diamonds + DiamondsOf(1); }, 5));
}

// The window manager shows an open window again when it is asked to open it twice.
TEST(DailyBonus, AnotherShowWhileTheStampFallsPaysTheDayOnce) {
    playtest::Session game({.tutorialDone = true});
    AwaitCity(game);
    const int diamonds = GameData::Instance().commonData.DiamondCount();
    OpenDailyBonus(game);
    for (const double wait : {.1, .5}) {  // While it waits, and while the stamp falls.
        game.Wait(wait);
        WindowManager::Instance().ShowWindow("DailyBounsWindow", false, WindowLayer::Hud, {}, {});
    }
    game.Wait(5);
    EXPECT_EQ(DaysClaimed(), 1u);
    EXPECT_EQ(GameData::Instance().commonData.DiamondCount(), diamonds + DiamondsOf(1));
}

}  // namespace
}  // namespace kerbside
