/*
 * Plays two windows in a whole game session and checks what they do to the account. The window at
 * a city's end pays a reward and moves the player on; the other skips a city for diamonds or an
 * advert. Each table row resets the globals and builds its own session, so balances do not carry
 * over between rows. State is written through GameData before the window opens, and the script
 * then taps controls by path.
 */
#include <gtest/gtest.h>

#include "data/BeanManager.h"
#include "data/GameData.h"
#include "engine/core/Globals.h"
#include "engine/ui/Button.h"
#include "framework/windows/WindowManager.h"
#include "playtest/Session.h"

namespace kerbside {
namespace {

CommonData& Account() {
    return GameData::Instance().commonData;
}

GameObject& Control(std::string_view window, std::string_view name) {
    const Window* open = WindowManager::Instance().GetWindow(window);
    GameObject* control = open ? open->rootObj->FindDescendant(name) : nullptr;
    // A closed window and a missing control end in the same Failure, so callers can use the
    // reference without a null check.
    if (!control) throw playtest::Failure(fmt::format("{} has no {}", window, name));
    return *control;
}

/// A game of the real cities, saved while it was in `cityId`.
void StartIn(playtest::Session& game, int cityId) {
    game.Wait(2);
    // The current city and the county's progress are both set before the restart, so the second
    // run starts with the two in agreement.
    Account().SetCurCityId(cityId);
    Account().GetBigCityData(1).SetProCityId(cityId);
    game.Restart();
    game.Wait(2);
}

TEST(GameFinishWindow, PaysOnceAndGoesOnWithinTheWorld) {
    const struct {
        int city;
        bool isPaid;
        int unlocked;  // The highest city reached.
        int nextCity, loops;
    } cases[] = {
        {2, false, 2, 3, 0},
        {2, true, 2, 3, 0},
        {5, false, 5, 1, 1},   // The county's last city leads back to its first, not on into the coast.
        {4, false, 10, 4, 1},  // Every city reached: the world starts over.
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.city);
        ResetGlobals();
        playtest::Session game;
        StartIn(game, each.city);
        Account().SetUnlockedMaxCityId(each.unlocked);
        // This follows StartIn because the flag belongs to the city that the restarted game is in.
        GameData::Instance().curCityData->SetCoinRewardedAfterFinish(each.isPaid);
        const int reward = BeanManager::Instance().GetCityBean(each.city)->m_finishReward;

        game.Run("open GameFinishWindow\nwait 1");
        EXPECT_EQ(Control("GameFinishWindow", "RewardArea").IsActiveSelf(), !each.isPaid);
        // Read after the window opens and before the tap, so the difference is what the button
        // paid: the reward, or 0 if it was paid before.
        const int diamonds = Account().DiamondCount();
        game.Run("tap GameFinishWindow/NextBtn");
        EXPECT_EQ(Account().DiamondCount(), diamonds + (each.isPaid ? 0 : reward));
        game.Wait(3);
        EXPECT_EQ(Account().CurCityId(), each.nextCity);
        EXPECT_EQ(Account().CurBigCityId(), 1);
        EXPECT_EQ(Account().GetBigCityData(1).loopNumber(), each.loops);
        EXPECT_FALSE(WindowManager::Instance().IsWindowOpen("GameFinishWindow"));
    }
}

TEST(JumpCityWindow, FinishesTheCityForItsPriceOrAnAdvert) {
    // The price is 200: that balance just suffices, 199 leaves the button unusable, and the advert
    // works with no diamonds at all.
    const struct {
        int diamonds;
        std::string_view button;
        bool isUsable;
        int spent;
        bool isSkipped;
    } cases[] = {
        {200, "jumpWithDia", true, 200, true},
        {199, "jumpWithDia", false, 0, false},
        {0, "JumpWithWatchAd", true, 0, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.diamonds);
        ResetGlobals();
        playtest::Session game;
        game.Wait(2);
        Account().SetDiamondCount(each.diamonds);
        game.Run("open JumpCityWindow\nwait 1");
        EXPECT_EQ(Control("JumpCityWindow", each.button).GetComponent<Button>()->IsInteractable(), each.isUsable);
        game.Run(fmt::format("tap JumpCityWindow/{}\nwait 3", each.button));
        // A skipped city still pays for being finished.
        const int reward = BeanManager::Instance().GetCityBean(1)->m_finishReward;
        // The first row ends at 200 - 200 + reward. The second stays at 199, since a tap on the
        // unusable button changes nothing.
        EXPECT_EQ(Account().DiamondCount(), each.diamonds - each.spent + (each.isSkipped ? reward : 0));
        EXPECT_EQ(Account().CurCityId(), each.isSkipped ? 2 : 1);
    }
}

}  // namespace
}  // namespace kerbside
