/*
 * Lets an automatic player run until a repair site has tallied some income, then books coins and
 * diamonds by hand and compares the site's counters with what they held before. It then restarts
 * the game and checks that the coins, a collected piece of garbage and the distance come back.
 * Both halves share one session, so the restart covers the hand-made bookings too.
 */
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "game/GameCenter.h"
#include "playtest/Autoplayer.h"
#include "playtest/Session.h"
#include "sites/repair/PlayerFixState.h"
#include "sites/truck/Player.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

// Looked up afresh on each call; null while there is no truck or the truck has no fix state.
PlayerFixState* Repair() {
    Player* truck = GameCenter::Instance().player.Get();
    return truck ? truck->CurrentFixState() : nullptr;
}

TEST(PlayedState, ARepairSiteTalliesTheBalancesAndItsProgressSurvivesARestart) {
    LogCapture log;
    playtest::Session game;
    playtest::Autoplayer(game, playtest::Autoplayer::Manner::Frugal).PlayUntil([] {
        return Repair() && Repair()->addCoinNumber > 0;
    });

    GameData& state = GameData::Instance();
    // Play has already booked amounts, so the checks compare differences: a change of -4 raises
    // the spent tally by 4.
    const int earned = Repair()->addCoinNumber, spent = Repair()->useCoinNumber;
    state.CurrentWorld().AddCoins(10);
    state.CurrentWorld().AddCoins(-4);
    EXPECT_EQ(Repair()->addCoinNumber, earned + 10);
    EXPECT_EQ(Repair()->useCoinNumber, spent + 4);
    // The main window's diamond counter follows the count, so diamonds are booked too.
    const int gained = Repair()->addDiamondNumber, used = Repair()->useDiamondNumber;
    state.commonData.AddDiamonds(6);
    state.commonData.AddDiamonds(-2);
    EXPECT_EQ(Repair()->addDiamondNumber, gained + 6);
    EXPECT_EQ(Repair()->useDiamondNumber, used + 2);

    const int coins = state.CurrentWorld().CoinCount();
    const std::string piece = state.curCityData->dataModel().GarbageCollected.at(0).path;
    const double distance = state.curCityData->DistanceTravelled();
    EXPECT_GT(distance, 0);
    game.Restart();
    ASSERT_TRUE(game.WaitUntil([] { return GameData::Instance().isInit; }, 5));
    EXPECT_EQ(GameData::Instance().CurrentWorld().CoinCount(), coins);
    EXPECT_TRUE(GameData::Instance().CheckCollectedGarbageContained(piece));
    EXPECT_NEAR(GameData::Instance().curCityData->DistanceTravelled(), distance, 1);
}

}  // namespace
}  // namespace kerbside
