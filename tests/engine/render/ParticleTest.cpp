/*
 * Checks when particle systems emit, stop and report it, how a child follows its parent, and what
 * a pause or a move does to the particles. Playing creates a system that is already running, and
 * the tests then run frames and count what is alive. The expected times follow from the settings,
 * with a particle life of 1 second where none is given.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "support/Frames.h"

namespace kerbside {
namespace {

ParticleSystem& Playing(ParticleSettings settings, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create("effect", parent);
    // The object stays inactive until its settings are in place, because the system starts to play
    // when it is enabled.
    object.SetActive(false);
    auto& system = object.AddComponent<ParticleSystem>();
    system.Settings() = std::move(settings);
    object.SetActive(true);
    return system;
}

TEST(Particles, StopIsReportedOnceWhenTheLastParticleHasGone) {
    // The end is the birth of the last particle plus its life. In the second case particles appear
    // every 0.1 seconds from 0.5 to 1.4, and 1.4 + 2 = 3.4. In the third, the rate adds particles
    // at 0 and 0.25 to the burst of 3, which makes 5, ending at 1.25.
    const struct {
        ParticleSettings settings;
        int most;
        double seconds;
    } cases[] = {
        {{.duration = 5, .burst = 7, .life = Vec2{0.5f}}, 7, 0.5},
        {{.delay = 0.5f, .duration = 1, .rate = 10, .life = Vec2{2}}, 10, 3.4},
        {{.duration = 0.5f, .burst = 3, .rate = 4}, 5, 1.25},
    };
    for (const auto& each : cases) {
        ParticleSystem& system = Playing(each.settings);
        const double start = Time::Now();
        std::vector<double> stops;
        system.stopped.Add(&system, [&] { stops.push_back(Time::Now() - start); });
        int most = 0;
        for (int frame = 0; frame < 300; ++frame) {
            RunFrames(1);
            most = std::max(most, system.ParticleCount());
        }
        EXPECT_EQ(most, each.most);
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_NEAR(stops[0], each.seconds, 0.03);
        EXPECT_GE(system.Length(), each.seconds);
        system.Owner().Destroy();
    }
}

TEST(Particles, ALoopRunsUntilItsParentIsStoppedAndThenDiesOut) {
    ParticleSystem& parent = Playing({});
    ParticleSystem& child = Playing({.duration = 0.5f, .loop = true, .burst = 2}, &parent.Owner());
    RunSeconds(10.2);
    // Bursts come every 0.5 seconds and live for 1, so those of 9.5 and 10 are left.
    EXPECT_EQ(child.ParticleCount(), 4);
    parent.Stop();
    RunSeconds(0.5);
    // The child's burst of second 10 lives until 11, and the parent counts as playing for that
    // long.
    EXPECT_TRUE(parent.IsPlaying());
    // The child is destroyed from its own stop signal, which the parent has to cope with while it
    // waits for it.
    child.stopped.Add(&child, [&] { child.Owner().Destroy(); });
    RunSeconds(0.5);
    EXPECT_FALSE(parent.IsPlaying());
}

TEST(Particles, OnlyRealTimeOnesGoOnInAPauseAndNoneTouchTheGamesChance) {
    Random::Seed(1);
    ParticleSystem &frozen = Playing({.burst = 5}), &lively = Playing({.realTime = true, .burst = 5});
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(frozen.ParticleCount(), 5);
    EXPECT_FALSE(lively.IsPlaying());
    // A fresh stream with the same seed gives the same first value, so the particles have drawn
    // nothing from the shared one.
    EXPECT_EQ(Random::Value(), RandomStream(1).Value());
}

TEST(Particles, WorldSpaceOnesStayBehindAndLocalOnesFollow) {
    for (const bool worldSpace : {true, false}) {
        ParticleSystem& system = Playing({.burst = 1, .worldSpace = worldSpace});
        RunFrames(1);
        system.Owner().SetPosition({100, 0, 0});
        std::vector<Quad> quads;
        system.AppendCanvasQuads(quads);
        ASSERT_EQ(quads.size(), 1u);
        // The quad is 1 wide, so its left corner is half a unit from the centre at 0 or 100.
        EXPECT_NEAR(quads[0].corners[0].position.x, worldSpace ? -0.5f : 99.5f, 1e-3f);
    }
}

}  // namespace
}  // namespace kerbside
