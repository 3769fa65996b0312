/*
 * Checks how currency is spent, earned and paid out, against the shared account and the current
 * world. Prices go through the two picked managers; rewards travel as messages to
 * CurrencyFlyWindow, which pays the amount and runs the callback when the flight lands or is
 * settled. The other tests save a time in the past or future and check what the hub or a city
 * countdown makes of it.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/tables/GameDataManager.h"
#include "engine/platform/WallClock.h"
#include "engine/resources/Resources.h"
#include "framework/base/GameHost.h"
#include "game/currency/CityBuildRewardManager.h"
#include "game/currency/CoinPickedManager.h"
#include "game/currency/CurrencyFlyWindow.h"
#include "game/currency/DiamondPickedManager.h"
#include "game/flow/WindowLayers.h"
#include "support/Frames.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

class Rewards : public testing::Test {
protected:
    Rewards() {
        AddWindowLayers();
        hub.Start();
    }

    CurrencyFlyWindow& OpenFlights() {
        return *static_cast<CurrencyFlyWindow*>(
            WindowManager::Instance().ShowWindow(WindowNames::CurrencyFlyWindow, false, WindowLayer::Msg));
    }

    CityBuildRewardManager& hub = CityBuildRewardManager::Instance();
    CommonData& account = GameData::Instance().commonData;
    BigCityData& world = GameData::Instance().CurrentWorld();
    Object listener;
    LogCapture log;
};

TEST_F(Rewards, SpendingTakesTheWholePriceOrNothing) {
    // A price equal to the balance is paid, down to 0. A price of 0 or less buys nothing, so -3
    // must not raise a balance of 9 to 12.
    const struct {
        int balance, price, left;
        bool isBought;
    } cases[] = {{5, 5, 0, true}, {4, 5, 4, false}, {9, 0, 9, false}, {9, -3, 9, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.price);
        int purchases = 0;
        world.SetCoinCount(each.balance);
        account.SetDiamondCount(each.balance);
        CoinPickedManager::Instance().UseCoin(each.price, {&listener, [&] { ++purchases; }});
        DiamondPickedManager::Instance().UseDiamond(each.price, {&listener, [&] { ++purchases; }});
        EXPECT_EQ(world.CoinCount(), each.left);
        EXPECT_EQ(account.DiamondCount(), each.left);
        EXPECT_EQ(purchases, each.isBought ? 2 : 0);
    }
}

TEST_F(Rewards, OverlappingFlightsEachPayAndCallBackEvenInAPause) {
    CurrencyFlyWindow& fly = OpenFlights();
    std::string landed;
    Time::SetScale(0);
    fly.HandleMessage(fly.kFly, {fly.kDiamonds, Vec3{0}, Action{&listener, [&] { landed += "quest "; }}, 40, Vec3{9}});
    // The checks fall 0.9, 1.1 and 2.1 seconds after the first flight starts, and the second
    // starts at 0.5. At 1.1 only the first has landed, so each flight must keep its own time,
    // callback and amount, even at time scale 0.
    RunSeconds(0.5);
    fly.HandleMessage(fly.kFly, {fly.kCoins, Vec3{0}, Action{&listener, [&] { landed += "gift "; }}, 700, Vec3{9}});
    RunSeconds(0.4);
    EXPECT_EQ(account.DiamondCount(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(landed, "quest ");
    EXPECT_EQ(account.DiamondCount(), 40);
    RunSeconds(1);
    EXPECT_EQ(landed, "quest gift ");
    EXPECT_EQ(world.CoinCount(), 700);
}

TEST_F(Rewards, AFlightPaysWithoutIconsOrAMainWindow) {
    CurrencyFlyWindow& fly = OpenFlights();
    for (int i = 0; i < 12; ++i) fly.HandleMessage(fly.kFly, {fly.kCoins, Vec3{0}, nullptr, 1, Vec3{9}});
    // Leaves out the fifth value that the other messages carry; the 5 diamonds must still arrive,
    // with no error logged.
    fly.HandleMessage(fly.kFly, {fly.kDiamonds, Vec3{0}, nullptr, 5});
    RunSeconds(1.2);
    EXPECT_EQ(world.CoinCount(), 12);
    EXPECT_EQ(account.DiamondCount(), 5);
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST_F(Rewards, ASettledFlightPaysAtOnceAndNotAgain) {
    CurrencyFlyWindow& fly = OpenFlights();
    int calls = 0;
    fly.HandleMessage(fly.kFly, {fly.kDiamonds, Vec3{0}, Action{&listener, [&] { ++calls; }}, 40, Vec3{9}});
    fly.SettleFlights();
    EXPECT_EQ(account.DiamondCount(), 40);
    RunSeconds(2);
    EXPECT_EQ(account.DiamondCount(), 40);
    EXPECT_EQ(calls, 1);
}

/// Stands in for the reward pop-up, and keeps the amount that it was offered.
struct OfferProbe final : Window {
    // Takes the second value of the payload, so the index must follow the order in which the hub
    // sends them.
    void Show(std::string_view /*layerName*/, const Payload& datas) override { coins = datas[1].AsInt(); }
    int coins = 0;
};

TEST_F(Rewards, OfflineIncomeIsForWholeMinutesFromTwoToSixty) {
    WindowManager& windows = WindowManager::Instance();
    GameDataManager::Instance().t_idleContainer.Add({.m_t_id = 1, .m_reward = 7});
    Resources::AddModel("Window/OfflineRewardsWindow", [](GameObject& root) { root.AddComponent<RectTransform>(); });
    struct ProbeHost final : GameHost {
        void RegisterWindows(WindowManager& manager) override {
            const std::string_view name = WindowNames::OfflineRewardsWindow;
            manager.RegisterWindowType(
                name, []() -> Window* { return new OfferProbe; }, name);
        }
    };
    SetGlobal<GameHost>(std::make_unique<ProbeHost>());

    // At 7 coins a minute, 239 seconds are 3 whole minutes and pay 21, while 5 hours are cut to 60
    // minutes and pay 420. 119 seconds make only 1 minute, below the least of two, and a negative
    // absence is a saved time in the future; neither pays.
    const struct {
        double secondsAway;
        int coins;
    } cases[] = {{119, 0}, {120, 14}, {239, 21}, {5 * 3600, 420}, {-3600, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.secondsAway);
        account.SetLastGamesOnDisFocusTime(DateTime::Now().AddSeconds(-each.secondsAway).ToText());
        hub.CalculateOffLineGoldReward();
        const auto* offer = windows.GetWindow<OfferProbe>(WindowNames::OfflineRewardsWindow);
        EXPECT_EQ(offer ? offer->coins : 0, each.coins);
        EXPECT_EQ(account.LastGamesOnDisFocusTime(), "");
        // A window left open would hand its old amount to the next round, such as 420 to the last
        // case, which expects 0.
        windows.CloseWindow(WindowNames::OfflineRewardsWindow);
    }
}

TEST_F(Rewards, AnUnreadableClaimTimeLocksTheFreeDiamondsForOnlyADay) {
    EXPECT_EQ(hub.SecondsUntilFreeDiamonds(), 0);
    account.SetLastGetFreeDiamondTime("some time");
    // The unreadable time has to count as one fixed claim: if each call began a new day, the wait
    // would never reach 0.
    EXPECT_EQ(hub.SecondsUntilFreeDiamonds(), 86400);
    VirtualClock::Get().Skip(86400);
    EXPECT_EQ(hub.SecondsUntilFreeDiamonds(), 0);
}

TEST_F(Rewards, ACityCountdownResumesWithinItsPeriodWhateverTheClockSays) {
    const t_cityBean city{.m_t_id = 1, .m_EarningTime = 100};
    // With a period of 100 seconds, 89 gone leave 11. A start in the future is held to the full
    // 100, and 3e10 seconds, too many for a 32-bit int, must still give 0.
    const struct {
        double secondsAgo;
        int secondsLeft;
    } cases[] = {{89, 11}, {101, 0}, {-5000, 100}, {3e10, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.secondsAgo);
        account.DataSource().UnLockSmallCityTime["1"] = DateTime::Now().AddSeconds(-each.secondsAgo).ToText();
        NewCityWindowCountDown countDown;
        countDown.dataSource = {&city, 1, 1, true};
        countDown.CheckCountDown();
        EXPECT_EQ(countDown.LastTime, each.secondsLeft);
        EXPECT_EQ(countDown.isOnCountDown, each.secondsLeft > 0);
    }
}

}  // namespace
}  // namespace kerbside
