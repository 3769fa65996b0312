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

namespace kerbside {
namespace {

constexpr std::string_view kBar = "MainWindow/LevelProgress/Btn";

/// A fresh city in play, counting the coins that reward flights bring.
class LevelBar : public testing::Test {
protected:
    LevelBar() {
        OpenCity();
        EventManager::Instance().AddObserver(NotificationKey::OnGetCoinAnimationEnd, &counter, [this](const Value& v) {
            if (const auto landed = v.As<CurrencyArrived>(); landed.type == CurrencyFlyWindow::kCoins) {
                coinsPaid += landed.amount;
            }
        });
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

    playtest::Session game;
    Object counter;
    int coinsPaid = 0;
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
        game.Run(fmt::format("tap {}\nwait 3", kBar));  // The bar is filling again, so this opens nothing.
        EXPECT_FALSE(IsOpen("OfflineRewardsWindow"));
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

}  // namespace
}  // namespace kerbside
