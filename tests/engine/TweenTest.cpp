/*
 * Checks easing curves and the tweens that use them on transforms, materials and plain values. A
 * tween is created from a set of named options, advances as frames run and calls back on updates,
 * at waypoints or on completion. Much of this is about endings: exact final values, killed tweens,
 * and targets or owners that die inside a callback, after which the tween must call nothing more
 * and leave the list of running ones.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"

#include "support/Frames.h"

namespace kerbside {
namespace {

TEST(Easing, EveryCurveRunsFrom0To1ThroughItsKnownPoints) {
    for (int curve = -1; curve <= 33; ++curve) {
        EXPECT_NEAR(Evaluate(static_cast<Ease>(curve), 0), 0, 1e-3f) << curve;
        EXPECT_NEAR(Evaluate(static_cast<Ease>(curve), 1), 1, 1e-3f) << curve;
    }
    // Several values can be worked out by hand: InOutQuad at 0.25 is 2 * 0.0625 = 0.125, OutCirc
    // at 0.5 is the root of 0.75, and OutExpo at 0.2 is 1 - 2^-2 = 0.75. InBack dips to -0.379,
    // well below the -0.076 that the common overshoot of 1.70158 would give, so a textbook formula
    // does not fit here.
    const struct {
        Ease ease;
        float t, value;
    } cases[] = {
        {Ease::OutBounce, 0.5f, 0.71875f}, {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InBack, 0.53f, -0.379f},    {Ease::OutElastic, 0.1f, 1.227f},  {Ease::InOutElastic, 0.6f, 1.0735f},
        {Ease::OutCirc, 0.5f, 0.866f},     {Ease::InOutSine, 0.25f, 0.1464f}, {Ease::DIYSpring, 0.2f, 0.660f},
        {Ease::DIYBounce, 0.2f, -0.2f},    {Ease::OutExpo, 0.2f, 0.75f},
    };
    for (const auto& test : cases) {
        EXPECT_NEAR(Evaluate(test.ease, test.t), test.value, 1e-3f)
            << EnumNames(test.ease)[static_cast<int>(test.ease)];
    }
}

TEST(Tweens, FromAppliesAtOnceAndOnlyRealTimeRunsInAPause) {
    GameObject &game = GameObject::Create("game"), &real = GameObject::Create("real");
    Time::SetScale(0);
    tween::Scale(game, {.from = Vec3{0}, .seconds = 1});
    // Without a target value the tween returns to the scale it found, 1. Of the first second, half
    // is delay, so the linear scale is then at 0.5.
    tween::Scale(real, {.from = Vec3{0}, .seconds = 1, .delay = 0.5f, .ease = Ease::Linear, .clock = Clock::Real});
    RunSeconds(1);
    EXPECT_EQ(game.LocalScale(), Vec3{0});
    EXPECT_NEAR(real.LocalScale().x, 0.5f, 1e-3f);
    Time::SetScale(1);
    RunSeconds(1.1);
    EXPECT_EQ(game.LocalScale(), Vec3{1});
    EXPECT_EQ(tween::RunningCount(), 0);
}

TEST(Tweens, ATargetMayDieInsideItsOwnTween) {
    GameObject& bag = GameObject::Create("bag");
    Object owner;
    int completed = 0;
    // The action belongs to an object that survives, so if a completion is not counted, the cause
    // is the death of the tween's target.
    const Action count{&owner, [&] { ++completed; }};
    tween::Move(bag, {.to = kUp, .onUpdate = {&bag, &GameObject::Destroy}, .onComplete = count});
    const auto second = tween::Scale(bag, {.to = kUp, .onComplete = count});
    // No duration is given, so the first update already jumps to the end and passes 1.
    tween::Value(owner, {.onComplete = count}, [](float value) { EXPECT_EQ(value, 1); });
    RunFrames(2);
    // Only the value tween completes. The first tween destroys the bag on its update, which ends
    // both tweens that move or scale it.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(second);
}

TEST(Tweens, AnOwnerMayBeFreedInsideItsOwnTween) {
    auto owner = std::make_unique<Object>();
    Object counter;
    int updates = 0, completed = 0;
    tween::Value(*owner,
                 {.seconds = 1,
                  .onUpdate = {owner.get(), [&] { ++updates, owner.reset(); }},
                  .onComplete = {&counter, [&] { ++completed; }}},
                 [&](float) { ++updates; });
    RunSeconds(2);
    EXPECT_FALSE(owner);
    EXPECT_EQ(updates, 2);  // The value, and the call that freed its owner.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tween::RunningCount(), 0);
}

TEST(Tweens, MaterialValuesChangeOnTheirOwnObjectAndStopWhenKilled) {
    auto& bag = GameObject::Create("bag").AddComponent<MeshRenderer>();
    auto& heap = GameObject::Create("heap").AddComponent<MeshRenderer>();
    tween::MaterialFloat(bag, "_DissolveAmount", {.to = 1, .seconds = 1, .ease = Ease::Linear});
    tween::MaterialColor(bag, "_TintColor", {.to = Color{1, 0, 0, 1}, .seconds = 0.5f});
    tween::MaterialColor(heap, "_Color", {.to = Color{0, 0, 1, 1}, .seconds = 2});
    RunSeconds(0.5);
    EXPECT_NEAR(bag.GetMaterial().dissolveAmount, 0.5f, 0.02f);
    // This tween has just ended and must hit its target exactly, while the dissolve is only
    // halfway.
    EXPECT_EQ(bag.GetMaterial().tintColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(bag.GetMaterial().color, Color{});
    tween::KillAll(heap);
    const Color stopped = heap.GetMaterial().color;
    RunSeconds(2);
    EXPECT_EQ(bag.GetMaterial().dissolveAmount, 1);
    EXPECT_EQ(heap.GetMaterial().color, stopped);
    EXPECT_NE(stopped, (Color{0, 0, 1, 1}));
}

TEST(Tweens, YoyosPunchesAndShakesEndWhereTheyBegan) {
    GameObject& tree = GameObject::Create("tree");
    tree.SetLocalPosition({1, 2, 3});
    // Two loops of 0.25 seconds lead out and back, so all three tweens take 0.5 seconds and are
    // over when 0.6 have passed.
    tween::RotateLocal(tree, {.to = Vec3{0, 90, 0}, .seconds = 0.25f, .loops = 2, .yoyo = true});
    tween::PunchScale(tree, {.punch = kUp, .seconds = 0.5f, .vibrato = 6});
    tween::ShakePosition(tree, {.seconds = 0.5f});
    RunSeconds(0.1);
    EXPECT_GT(tree.LocalScale().y, 1.5f);
    // The shake must be visible midway, or its return to the start below would prove nothing.
    EXPECT_NE(tree.LocalPosition(), Vec3(1, 2, 3));
    RunSeconds(0.5);
    EXPECT_EQ(tree.LocalScale(), Vec3{1});
    EXPECT_LT(Distance(tree.LocalPosition(), {1, 2, 3}), 1e-6f);
    EXPECT_EQ(tree.LocalEulerAngles(), Vec3{0});
}

TEST(Tweens, APathReportsEachWaypointOnce) {
    GameObject& truck = GameObject::Create("truck");
    std::vector<int> reached;
    tween::FollowLocalPath(truck, {.waypoints = {{0, 0, 4}, {4, 0, 4}, {8, 0, 4}},
                                   .seconds = 1,
                                   .curved = true,
                                   .faceForward = true,
                                   .onWaypoint = {&truck, [&](int count) { reached.push_back(count); }}});
    RunSeconds(1.1);
    EXPECT_EQ(reached, (std::vector{1, 2, 3}));
    EXPECT_LT(Distance(truck.Position(), {8, 0, 4}), 1e-4f);
    // The last stretch runs from x 4 to x 8 at the same z, so the truck ends up facing right.
    EXPECT_LT(Distance(truck.Forward(), kRight), 1e-3f);
}

}  // namespace
}  // namespace kerbside
