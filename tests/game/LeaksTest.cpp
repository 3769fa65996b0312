#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "playtest/Session.h"

namespace kerbside {
namespace {

using nlohmann::json;

json CountsAfter(playtest::Session& game, std::string_view commands) {
    return json::parse(game.Run(fmt::format("{}\ncounts", commands)));
}

/// Nothing may be more than it was. A timer and a tween take turns in a repeating show, so they count together.
void ExpectNoMore(const json& now, const json& before) {
    for (const char* each : {"sceneObjects", "liveObjects", "actions", "listeners", "observers", "windows"}) {
        EXPECT_LE(now[each], before[each]) << each << " in city " << now["city"];
    }
    EXPECT_LE(now["timers"].get<int>() + now["tweens"].get<int>(),
              before["timers"].get<int>() + before["tweens"].get<int>())
        << "timers and tweens in city " << now["city"];
}

// Cities changed through their ends and through the map, and every window opened and closed in turn, leave no more
// objects, timers, actions, tweens and listeners than the first rounds did. tools/playtest's `cycle` is the long run.
TEST(Leaks, CityChangesAndWindowsLeaveTheCountsFlat) {
    playtest::Session game({.tutorialDone = true});

    // Three changes go round the two worlds' ten cities in ten steps. Two rounds fill the pools of effects and labels.
    std::map<std::pair<int, int>, json> lastVisit;
    for (int step = 0; step < 30; ++step) {
        const json counts = CountsAfter(game, "cycle cities 3");
        const std::pair city{counts["world"].get<int>(), counts["city"].get<int>()};
        if (step >= 20) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(lastVisit.contains(city));
            ExpectNoMore(counts, lastVisit[city]);
        }
        lastVisit[city] = counts;
    }

    const json warm = CountsAfter(game, "cycle windows 42");
    ExpectNoMore(CountsAfter(game, "cycle windows 105"), warm);
}

}  // namespace
}  // namespace kerbside
