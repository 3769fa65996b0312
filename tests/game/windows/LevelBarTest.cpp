#include <gmock/gmock.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/events/EventManager.h"
#include "framework/windows/WindowManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "playtest/Controls.h"
#include "playtest/Session.h"
#include "windows/main/MainWindow.h"
#include "windows/rewards/OffLineRewardType.h"

namespace kerbside {
namespace {

constexpr std::string_view kBar = "MainWindow/LevelProgress/Btn";

/// A fresh city in play, counting the coins that reward flights bring.
class LevelBar : public testing::Test {
protected:
    LevelBar() {
        OpenCity();
        for (std::string_view key :
             {NotificationKey::OnGetCoinAnimationEnd, NotificationKey::OnGetDiamondAnimationEnd}) {
            EventManager::Instance().AddObserver(key, &counter, [this](const Value& v) {
                const auto landed = v.As<CurrencyArrived>();
                (landed.type == CurrencyFlyWindow::kCoins ? coinsPaid : diamondsPaid) += landed.amount;
            });
        }
    }

    void OpenCity() {
        ASSERT_TRUE(game.WaitUntil([] { return MainWindow::Find() != nullptr; }, 10));
        game.Step();
    }

    static CommonData& Account() { return GameData::Instance().commonData; }
    static bool IsFull() { return MainWindow::Find()->levelProgressArea->ui_Btn->IsEnabled(); }
    static float Filled() {
        return playtest::FindControl("MainWindow/LevelProgress/Fill")->GetComponent<Image>()->FillAmount();
    }
    static bool IsOpen(std::string_view window) { return WindowManager::Instance().IsWindowOpen(window); }

    /// Waits for the bar to fill, taps it, and answers the pop-up with the button once it may be tapped.
    void LevelUp(std::string_view button) {
        ASSERT_TRUE(game.WaitUntil(IsFull, 200));
        game.Run(fmt::format("tap {}", kBar));
        ASSERT_TRUE(IsOpen("OfflineRewardsWindow"));
        game.Run(fmt::format("wait 2\ntap OfflineRewardsWindow/{}", button));
    }

    playtest::Session game{{.tutorialDone = true}};
    Object counter;
    int coinsPaid = 0, diamondsPaid = 0;
};

TEST_F(LevelBar, ALevelUpPaysItsBonusOnceAndStartsTheNextLevelEmpty) {
    // A new account has 30 s left of a longer first level: the bar glides to the saved share, then fills the rest.
    game.Wait(10.5);
    EXPECT_EQ(Account().CurrentLevelLeftTime(), 20);
    EXPECT_FALSE(IsFull());

    const struct {
        std::string_view button;
        int times;
    } cases[] = {{"CloseBtn", 1}, {"WatchAdBtn", 5}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.button);
        const int level = Account().CurrentLevel();
        const int bonus = BeanManager::Instance().GetCurrentLimitRewardBean()->m_bonus;
        coinsPaid = 0;
        LevelUp(each.button);
        EXPECT_FALSE(IsOpen("OfflineRewardsWindow"));
        MainWindow::Find()->levelProgressArea->OnLevelUpTapped();  // The tutorial's tap, late: the bar fills again.
        EXPECT_FALSE(IsOpen("OfflineRewardsWindow"));
        game.Wait(3);
        EXPECT_EQ(coinsPaid, bonus * each.times);
        EXPECT_EQ(Account().CurrentLevel(), level + 1);
        EXPECT_NEAR(Account().CurrentLevelLeftTime(), LevelProgressArea::SecondsToFill(level + 1), 4);
        EXPECT_LT(Filled(), 0.1f);
        EXPECT_FALSE(IsFull());
    }
}

// The table of player levels ends; a player who gets past its last row must still be able to level up.
TEST_F(LevelBar, PastTheLastLevelEachLevelTakesTheLastRowsTime) {
    const t_roleLevelBean last =
        *GameDataManager::Instance().t_roleLevelContainer.getList().back();  // The tables reload.
    Account().SetCurrentLevel(last.m_t_id);  // No row tells how long the next level takes.
    Account().SetCurrentLevelLeftTime(last.m_time / 2.0);
    game.Restart();
    OpenCity();
    game.WaitUntil([] { return Filled() >= 0.49f; }, 5);  // The city may hold the game a moment as it opens.
    EXPECT_NEAR(Filled(), 0.5f, 0.02f);
    EXPECT_FALSE(IsFull());

    LevelUp("CloseBtn");
    EXPECT_EQ(Account().CurrentLevel(), last.m_t_id + 1);
    EXPECT_NEAR(Account().CurrentLevelLeftTime(), last.m_time, 1);
    game.Wait(last.m_time / 4.0);
    EXPECT_NEAR(Filled(), 0.25f, 0.02f);
}

TEST_F(LevelBar, TheUnlockBarFollowsTheCitysCollectedShare) {
    const CityData& city = *GameData::Instance().curCityData;
    const t_cityBean& row = *city.cityBean();
    const auto& slider = *playtest::FindControl("MainWindow/UnlockSliderArea/UnlockSlider")->GetComponent<Slider>();
    ASSERT_TRUE(game.WaitUntil([&] { return city.dataModel().GarbageCollected.size() >= 3; }, 90));
    const auto share = static_cast<float>(city.dataModel().GarbageCollected.size()) /
                       static_cast<float>(row.m_garbageCount + row.m_blotCount);
    EXPECT_FLOAT_EQ(slider.GetValue(), share);
    EXPECT_GT(share, 0);
}

TEST_F(LevelBar, TheRewardPopUpPaysEachKindByItsButton) {
    using enum OffLineRewardType;
    const struct {
        OffLineRewardType kind;
        int amount;
        std::string_view shown, button;
        int coins, diamonds;
        bool watched;
    } cases[] = {
        {Offline, 600, "1.2K", "CloseBtn", 1200, 0, false},  // Offline income is offered doubled.
        {Offline, 600, "1.2K", "WatchAdBtn", 3600, 0, true},
        {GiftDiamond, 1500, "1,500", "CloseBtn", 0, 0, false},
        {GiftDiamond, 1500, "1,500", "WatchAdBtnDiamond", 0, 1500, true},
        {GigtCoin, 1665, "1.7K", "WatchAdBtnDiamond", 1665, 0, true},
        {LevelUp, 2'500'000, "2.5M", "WatchAdBtn", 12'500'000, 0, true},
    };
    // With every quest done, no quest reward flies meanwhile.
    Account().DataSource().OnCurrentQuestId =
        static_cast<int>(GameDataManager::Instance().t_questContainer.getList().size()) + 1;
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.amount, each.button));
        coinsPaid = diamondsPaid = 0;
        std::vector<bool> answers;
        WindowManager::Instance().ShowWindow(
            WindowNames::OfflineRewardsWindow, false, WindowLayer::Hud, {},
            {each.kind, each.amount, Callback<bool>{&counter, [&](bool watched) { answers.push_back(watched); }}});
        game.Step();
        EXPECT_EQ(game.Run("text OfflineRewardsWindow/RewardText"), fmt::format("{}\n", each.shown));
        game.Run(fmt::format("wait 2\ntap OfflineRewardsWindow/{}\nwait 3", each.button));
        EXPECT_FALSE(IsOpen("OfflineRewardsWindow"));
        EXPECT_EQ(coinsPaid, each.coins);
        EXPECT_EQ(diamondsPaid, each.diamonds);
        EXPECT_THAT(answers, testing::ElementsAre(each.watched));
    }
}

}  // namespace
}  // namespace kerbside
