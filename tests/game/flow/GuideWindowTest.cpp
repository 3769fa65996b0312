#include <gtest/gtest.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/events/EventManager.h"
#include "framework/text/Language.h"
#include "framework/windows/WindowManager.h"
#include "minigames/slots/SlotsWindow.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "services/RemoteConfig.h"
#include "simulation/cleaner/Cleaner.h"
#include "simulation/cleaner/CleanerManager.h"
#include "windows/main/MainWindow.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {
namespace {

using playtest::IsShown;

using enum GuideManager::GuideStepType;

/// A new account in the first city, played by touches.
class Tutorial : public testing::Test {
protected:
    Tutorial() {
        game.WaitUntil([] { return MainWindow::Find() != nullptr; }, 10);
        game.Wait(0.5);
    }

    static bool MaskShown() { return IsShown("GuideWindow/UIMask"); }
    static std::string TourText() {
        return playtest::ActiveControl("GuideWindow/FirstText").GetComponent<Text>()->GetText();
    }
    static BigCityData& World() { return GameData::Instance().CurrentWorld(); }
    static std::vector<std::string>& FinishedSteps() {
        return GameData::Instance().commonData.DataSource().CurrentGuideStep;
    }
    static bool PopUpOpen() { return WindowManager::Instance().IsWindowOpen("OfflineRewardsWindow"); }
    /// Enough for the speed upgrade and for no other.
    static void AffordSpeed() {
        World().SetCoinCount(BeanManager::Instance().GetCityLevelBean(1, World().SpeedLv())->m_speed);
    }
    /// The step is over, unrecorded or recorded, and nothing of it holds the game.
    void ExpectResumed(GuideStepType step, bool finished) {
        EXPECT_EQ(GuideManager::IsFinished(step), finished);
        EXPECT_FALSE(GuideManager::isOnGuide());
        EXPECT_FALSE(MaskShown());
        EXPECT_EQ(Time::Scale(), 1);
    }

    playtest::Session game;
};

TEST_F(Tutorial, TheTourTakesThreeTapsAndKeepsTheMainScreenHiddenUntilTheLast) {
    ASSERT_EQ(GuideManager::currentType(), FirstLaunchApp);
    EXPECT_TRUE(MaskShown());
    EXPECT_FALSE(IsShown("GuideWindow/AnimationBg"));
    EXPECT_FALSE(IsShown("MainWindow/SpeedArea"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TourText(), ToLanguageValue(LanguageType::FirstGuideStep1));

    game.Run("tap GuideWindow/TapArea\nwait .5");
    EXPECT_EQ(TourText(), ToLanguageValue(LanguageType::FirstGuideStep2));
    game.Run("tap GuideWindow/TapArea\ntap GuideWindow/TapArea");  // The second lands during the glide to the truck.
    EXPECT_FALSE(IsShown("GuideWindow/FirstGuide"));
    game.Wait(2.5);
    EXPECT_EQ(TourText(), ToLanguageValue(LanguageType::FirstGuideStep3));
    EXPECT_FALSE(IsShown("MainWindow/SpeedArea"));
    game.Run("tap GuideWindow/TapArea");
    EXPECT_TRUE(IsShown("MainWindow/SpeedArea"));
    ExpectResumed(FirstLaunchApp, true);
}

TEST_F(Tutorial, TheUpgradeStepIsDoneOnlyThroughTheLitButton) {
    game.Run("open MainWindow");  // Takes the tour.
    AffordSpeed();
    game.Wait(0.5);
    ASSERT_EQ(GuideManager::currentType(), UpGradeSpeedOrEarningOrCleaner);
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(IsShown("GuideWindow/GuideUpgradeText"));
    Time::SetScale(1);  // As a closing window does.
    game.Step();
    EXPECT_EQ(Time::Scale(), 0);

    game.Run("tap MainWindow/EarningArea/UpgradeBtn\ntap GuideWindow/TapArea");
    EXPECT_TRUE(GuideManager::isOnGuide());
    game.Run("tap MainWindow/SpeedArea/UpgradeBtn");
    EXPECT_EQ(World().SpeedLv(), 2);
    EXPECT_EQ(World().CoinCount(), 0);
    ExpectResumed(UpGradeSpeedOrEarningOrCleaner, true);
}

// A building preview needs game time to end, so a step begun during one lets the game run until it can show.
TEST_F(Tutorial, AStepBegunDuringABuildingPreviewWaitsForItWithTheGameRunning) {
    game.Run("open MainWindow");
    MainWindow::Send(MainWindow::kHideForPreview);
    AffordSpeed();
    game.Wait(1);
    EXPECT_EQ(GuideManager::currentType(), UpGradeSpeedOrEarningOrCleaner);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(MaskShown());
    MainWindow::Send(MainWindow::kShowAfterPreview);
    game.Wait(0.5);
    EXPECT_TRUE(MaskShown());
    EXPECT_EQ(Time::Scale(), 0);
}

// Between a step's start and its showing the player may have done it already, or it may have ended; and some steps
// point at controls that are not there. None of these may leave a mask that nothing takes away.
TEST_F(Tutorial, AStepThatCannotBeDoneWhenItComesToShowIsDroppedAndTheGameGoesOn) {
    game.Run("open MainWindow");
    const struct {
        const char* what;
        GuideStepType step;
        void (*meanwhile)(playtest::Session&);
        bool finished;
    } cases[] = {
        {"the player bought the upgrade first", UpGradeSpeedOrEarningOrCleaner,
         [](playtest::Session& game) {
             AffordSpeed();
             game.Step();
             game.Run("tap MainWindow/SpeedArea/UpgradeBtn");
         },
         false},
        {"no cleaner is asleep", WakeUpSleepingCharacter,
         [](playtest::Session&) { GuideManager::BeginGuide(WakeUpSleepingCharacter); }, false},
        {"the level bar is still filling", LevelUp, [](playtest::Session&) { GuideManager::BeginGuide(LevelUp); },
         false},
        {"the slots button is not shown", Slots,
         [](playtest::Session& game) {
             GameData::Instance().commonData.SetDiamondCount(0);  // Not yet unlocked by an affordable spin.
             GameData::Instance().commonData.SetIsUnlockMainWindowSlots(0);
             game.Step();
             GuideManager::BeginGuide(Slots);
         },
         false},
        {"the skins step is never offered", OpenSkinWindow,
         [](playtest::Session&) { GuideManager::BeginGuide(OpenSkinWindow); }, false},
        {"it ended before it showed", LevelUp,
         [](playtest::Session&) {
             GuideManager::BeginGuide(LevelUp);
             GuideManager::EndGuide(LevelUp);
         },
         true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.meanwhile(game);
        game.Wait(0.5);
        ExpectResumed(each.step, each.finished);
    }
    EXPECT_EQ(World().SpeedLv(), 2);  // Bought once.
}

TEST_F(Tutorial, TheWakeUpStepEndsWithATouchWhereTheHandPoints) {
    game.Run("open MainWindow");
    FinishedSteps().insert(FinishedSteps().end(), {"1", "2", "4"});  // No upgrade, level-up or slots step on the way.
    ASSERT_TRUE(
        game.WaitUntil([] { return GuideManager::currentType() == WakeUpSleepingCharacter && MaskShown(); }, 400));
    EXPECT_TRUE(IsShown("GuideWindow/SleepingGuideImg"));
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap GuideWindow/TapArea");  // Away from the sleeper.
    EXPECT_TRUE(GuideManager::isOnGuide());

    const Cleaner* sleeper = CleanerManager::Instance().GetSleepingCharacter();
    game.TouchAt(*playtest::WhereTheTutorialPoints());
    ExpectResumed(WakeUpSleepingCharacter, true);
    EXPECT_TRUE(game.WaitUntil([&] { return !sleeper->IsIn(StateType::CleanerRest); }, 5));  // It gets up.
}

// A player who taps the full bar before the step shows takes the level-up as ever, and the step, which could only pay
// a second time, is dropped. The next full bar brings it back: a tap on the bar, then one on the pop-up's free button,
// pay the bonus five times over, once.
TEST_F(Tutorial, TheLevelUpStepPaysOnceThroughTheBarAndThePopUpsFreeButton) {
    game.Run("open MainWindow");
    FinishedSteps().insert(FinishedSteps().end(), {"1", "8"});       // No other step on the way.
    GameData::Instance().commonData.DataSource().OnCurrentQuestId =  // Nor any quest reward.
        static_cast<int>(GameDataManager::Instance().t_questContainer.getList().size()) + 1;
    Object counter;
    int coinsPaid = 0;
    EventManager::Instance().AddObserver(NotificationKey::OnGetCoinAnimationEnd, &counter,
                                         [&](const Value& v) { coinsPaid += v.As<CurrencyArrived>().amount; });
    const int bonus = BeanManager::Instance().GetCurrentLimitRewardBean()->m_bonus;
    const int level = GameData::Instance().commonData.CurrentLevel();

    ASSERT_TRUE(game.WaitUntil([] { return GuideManager::currentType() == LevelUp; }, 60));
    game.Run("tap MainWindow/LevelProgress/Btn");  // Before the step shows.
    ASSERT_TRUE(PopUpOpen());
    game.Run("wait 2\ntap OfflineRewardsWindow/CloseBtn\nwait 3");
    ExpectResumed(LevelUp, false);
    EXPECT_EQ(coinsPaid, bonus);
    EXPECT_EQ(GameData::Instance().commonData.CurrentLevel(), level + 1);

    coinsPaid = 0;
    ASSERT_TRUE(game.WaitUntil([] { return GuideManager::currentType() == LevelUp && MaskShown(); }, 80));
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap GuideWindow/TapArea");  // Away from the bar.
    EXPECT_FALSE(PopUpOpen());
    game.TouchAt(*playtest::WhereTheTutorialPoints());
    ASSERT_TRUE(PopUpOpen());
    EXPECT_TRUE(IsShown("OfflineRewardsWindow/GuideBtn"));
    EXPECT_FALSE(IsShown("OfflineRewardsWindow/WatchAdBtn"));
    EXPECT_TRUE(GuideManager::isOnGuide());
    game.TouchAt(*playtest::WhereTheTutorialPoints());
    game.Wait(3);
    EXPECT_FALSE(PopUpOpen());
    ExpectResumed(LevelUp, true);
    EXPECT_EQ(coinsPaid, bonus * 5);
    EXPECT_EQ(GameData::Instance().commonData.CurrentLevel(), level + 2);
}

// The first affordable spin unlocks the slots button and begins the step: a tap on the button opens the machine, and
// a tap on its spin button, where the hand has moved, spins once for free and ends the step; the prize is paid.
TEST_F(Tutorial, TheSlotsStepIsDoneByTouchesThroughTheMachinesFreeSpin) {
    game.Run("open MainWindow");
    FinishedSteps().insert(FinishedSteps().end(), {"1", "2", "8"});  // No other step on the way.
    Object listener;
    int prizes = 0;
    EventManager::Instance().AddObserver(NotificationKey::OnSlotsEndedKey, &listener, [&](const Value&) { ++prizes; });
    const int price = RemoteConfigUtil::GetInt(RemoteConfig::SlotsUseDiamond);
    GameData::Instance().commonData.SetDiamondCount(price);

    ASSERT_TRUE(game.WaitUntil([] { return GuideManager::currentType() == Slots && MaskShown(); }, 5));
    EXPECT_TRUE(IsShown("MainWindow/SlotsBtn"));
    EXPECT_EQ(Time::Scale(), 0);
    game.Run("tap GuideWindow/TapArea");  // Away from the button.
    EXPECT_FALSE(WindowManager::Instance().IsWindowOpen(WindowNames::SlotsWindow));
    game.TouchAt(*playtest::WhereTheTutorialPoints());
    ASSERT_TRUE(WindowManager::Instance().IsWindowOpen(WindowNames::SlotsWindow));
    game.Wait(0.5);  // The window slides in, and the hand goes over to the spin button.
    EXPECT_TRUE(GuideManager::isOnGuide());
    game.TouchAt(*playtest::WhereTheTutorialPoints());
    EXPECT_TRUE(GuideManager::IsFinished(Slots));
    EXPECT_FALSE(GuideManager::isOnGuide());
    EXPECT_FALSE(MaskShown());
    ASSERT_TRUE(game.WaitUntil([] { return SlotsWindow::Find()->Machine().isAvalable(); }, 30));
    EXPECT_EQ(prizes, 1);
    EXPECT_GE(GameData::Instance().commonData.DiamondCount(), price);  // The spin was free.
    EventManager::Instance().RemoveAllObserver(&listener);
}

}  // namespace
}  // namespace kerbside
