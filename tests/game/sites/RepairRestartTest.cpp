/*
 * Restarts the game in each phase of a repair and checks that the save brings the site back and
 * that the city can still be finished. An autoplayer plays up to the phase, the test notes the
 * collected pieces and chosen variants, and after the restart it compares them with what was
 * loaded. The autoplayer then goes on to the next city while a listener counts the pieces. The
 * helpers look up the current game on every call, so they serve both before and after the restart.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/GameData.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/EventID.h"
#include "game/GameCenter.h"
#include "playtest/Autoplayer.h"
#include "playtest/Session.h"
#include "simulation/garbage/Garbage.h"
#include "sites/repair/FixBuild.h"
#include "sites/repair/FixDecoration.h"
#include "sites/repair/PlayerFixState.h"
#include "sites/truck/Player.h"
#include "support/LogCapture.h"

namespace kerbside {
namespace {

using FixState = PlayerFixState::FixState;
using playtest::Autoplayer;

// Null when there is no truck or when it is not in its repair state, so callers test it first.
const PlayerFixState* Repair() {
    const Player* truck = GameCenter::Instance().player.Get();
    return truck ? truck->CurrentFixState() : nullptr;
}

CityDataModel& City() {
    return GameData::Instance().curCityData->dataModel();
}

// A set, so neither the order of the saved pieces nor a repeated path makes a difference to the
// comparison.
std::set<std::string> CollectedPieces() {
    std::set<std::string> paths;
    for (const GarbageData& piece : City().GarbageCollected) paths.insert(piece.path);
    return paths;
}

/// Each chosen variant as "site/decoration/variant".
std::set<std::string> Choices() {
    std::set<std::string> choices;
    for (const FixDecorationBean& site : City().fixDecorations) {
        for (const FixDecorationPartBean& part : site.listDecoration)
            choices.insert(site.areaName + "/" + part.decorationName + "/" + part.partName);
    }
    return choices;
}

/// Counts every piece collected, by its path, for as long as it lives.
struct Collection : Object {
    Collection() {
        EventDispatcher::Instance().AddListener(EventID::OnGarbageDestroy, this, [this](auto, const Payload& piece) {
            // A payload that holds no garbage is passed over instead of being counted under a
            // wrong path.
            if (const Garbage* garbage = piece[0].AsObject<Garbage>()) ++times[garbage->path];
        });
    }
    std::map<std::string, int> times;
};

TEST(RepairRestart, EveryPhaseOfASiteComesBackAsItWasAndTheCityStillEnds) {
    const struct {
        const char* phase;
        bool (*isReached)(const PlayerFixState&);
    } cases[] = {
        {"arrived", [](const PlayerFixState& site) { return site.fixState == FixState::Waiting; }},
        {"building", [](const PlayerFixState& site) { return site.fixState == FixState::Building; }},
        {"one decoration chosen",
         [](const PlayerFixState& site) {
             // Relies on the order of the states: this takes any state before Success. The list is
             // tested for entries before its first one is read.
             return site.fixState < FixState::Success && !City().fixDecorations.empty() &&
                    !City().fixDecorations[0].listDecoration.empty();
         }},
        {"finishing", [](const PlayerFixState& site) { return site.fixState == FixState::Finishing; }},
        {"success window", [](const PlayerFixState& site) { return site.fixState == FixState::Success; }},
    };
    // A fresh session for each phase, so no phase starts from the save of another.
    for (const auto& [phase, isReached] : cases) {
        SCOPED_TRACE(phase);
        LogCapture log;
        playtest::Session game({.tutorialDone = true});
        Autoplayer(game, Autoplayer::Manner::Keen).PlayUntil([&, &isReached = isReached] {
            return Repair() && isReached(*Repair());
        });
        const std::string site = GameCenter::Instance().player->targetBuidingName;
        // Taken before the restart, since the loaded site is judged by it.
        const bool wasRebuilt = std::ranges::find(City().fixBuildings, site) != City().fixBuildings.end();
        const auto collected = CollectedPieces();
        const auto choices = Choices();
        const int city = GameData::Instance().commonData.CurCityId();

        game.Restart();
        ASSERT_TRUE(game.WaitUntil([] { return GameData::Instance().isInit; }, 5));
        // Compares the loaded save with the copies made above, before anyone plays on and adds to
        // it.
        EXPECT_EQ(CollectedPieces(), collected);
        EXPECT_EQ(Choices(), choices);
        const auto* building = GameCenter::Instance().cityScene->Find("DIY_Building/" + site + "_fix");
        ASSERT_TRUE(building);
        // A site on the list of rebuilt ones comes back with 0, and any other with 1; nothing in
        // between is accepted, even if building had begun.
        EXPECT_EQ(building->GetComponent<FixBuild>()->workPro, wasRebuilt ? 0 : 1);
        for (const FixDecoration::DecorationData& decoration :
             building->GetComponent<FixDecoration>()->listDecorationData) {
            const bool isChosen = std::ranges::any_of(choices, [&](const std::string& choice) {
                // The closing slash keeps a name from matching a longer one that begins with it,
                // such as "lamp" and "lamp2".
                return choice.starts_with(site + "/" + decoration.name + "/");
            });
            EXPECT_EQ(decoration.isUnlock, isChosen) << decoration.name;
        }

        // Made after the restart, so it counts just the pieces collected from here on.
        const Collection afterwards;
        Autoplayer(game, Autoplayer::Manner::Keen).PlayUntil([&] {
            return GameData::Instance().commonData.CurCityId() != city;
        });
        for (const auto& [path, times] : afterwards.times) {
            EXPECT_EQ(times, 1) << path;
            // A piece from before the restart must not turn up again, or it would be paid for
            // twice.
            EXPECT_FALSE(collected.contains(path)) << path << " was collected before the restart";
        }
    }
}

}  // namespace
}  // namespace kerbside
