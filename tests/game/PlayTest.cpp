/*
 * Plays whole games through a scripted session: text commands go in through Run(), and the "state"
 * command returns JSON text, which StateOf() parses or a test compares as it stands. One test
 * follows a new player through two cities, one restarts a game halfway, and one plays the same
 * script twice. A session is the whole running game, so each test builds its own and lets it go at
 * the end of its scope.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "playtest/Session.h"
#include "support/LogCapture.h"
#include "windows/tutorial/GuideManager.h"

namespace kerbside {
namespace {

nlohmann::json StateOf(playtest::Session& game) {
    return nlohmann::json::parse(game.Run("state"));
}

// A new player, played by touches alone: the tutorial is followed, the first two cities are cleaned, their sites
// rebuilt and decorated, upgrades bought, and the third city begun.
TEST(Play, AFreshStartFinishesTheFirstTwoCitiesByTouches) {
    // The capture is built before the session, so errors logged while the game starts are checked
    // as well.
    LogCapture log;
    playtest::Session game;
    game.Run("play cities 2");

    const nlohmann::json state = StateOf(game);
    EXPECT_EQ(state["city"], 3);
    EXPECT_GT(state["cleanerLv"], 1);
    EXPECT_GT(state["speedLv"], 1);
    EXPECT_GT(state["earningLv"], 1);
    EXPECT_GT(state["diamonds"], 0) << "the city's reward";
    using enum GuideManager::GuideStepType;
    for (const GuideStepType step :
         {FirstLaunchApp, UpGradeSpeedOrEarningOrCleaner, LevelUp, Slots, WakeUpSleepingCharacter}) {
        EXPECT_TRUE(GuideManager::IsFinished(step)) << "tutorial step " << static_cast<int>(step);
    }
    for (const std::string& error : log.errors) {
        EXPECT_EQ(error.find("not exist in state"), std::string::npos) << "a refused transition: " << error;
    }
}

TEST(Play, AQuitAndAStartBringBackTheBalancesTheLevelsAndTheRoad) {
    playtest::Session game{{.tutorialDone = true}};
    game.Run("play 70");
    const nlohmann::json before = StateOf(game);
    // Without progress the later comparison could hold between two untouched games, so some pieces
    // must have been collected first.
    ASSERT_GT(before["collected"], 0);

    game.Restart();
    game.Wait(2);
    const nlohmann::json after = StateOf(game);
    for (const char* key : {"city", "world", "coins", "diamonds", "cleanerLv", "speedLv", "earningLv", "collected"}) {
        EXPECT_EQ(after[key], before[key]) << key;
    }
}

TEST(Play, OneSeedPlaysTheSameGame) {
    std::string runs[2];
    for (std::string& run : runs) {
        // The session lives inside the loop body, so the first game is gone before the second
        // starts. The whole output is compared as text, so any difference in the state fails.
        playtest::Session game({.seed = 7});
        run = game.Run("play 40\nmonkey 20\nstate");
    }
    EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace kerbside
