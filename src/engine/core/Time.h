#pragma once

#include <cstdint>

#include "engine/core/Globals.h"

namespace kerbside {

/// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

/// The frame's clocks, in seconds. The scene advances them.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this much game time, which bounds the physics steps that catch up with it.
    static constexpr float kLongestFrame = 0.1f;

    /// The length of this frame; inside a physics step, the length of the step.
    static float Delta(Clock clock = Clock::Game) { return clock == Clock::Game ? Get().gameDelta : Get().realDelta; }
    /// Since the start of the run.
    static double Now(Clock clock = Clock::Game) { return clock == Clock::Game ? Get().gameNow : Get().realNow; }
    static int64_t FrameCount() { return Get().frameCount; }

    static float Scale() { return Get().scale; }
    static void SetScale(float value) { Get().scale = value > 0 ? value : 0; }

    static bool InPhysicsStep() { return Get().inPhysicsStep; }
    /// How far the frame lies between the last physics step and the next, from 0 to 1.
    static float StepFraction() { return static_cast<float>(Get().unstepped / kPhysicsStep); }

private:
    friend class Scene;
    static Time& Get() { return Global<Time>(); }

    float scale = 1;
    float gameDelta = 0, realDelta = 0;
    double gameNow = 0, realNow = 0;
    double unstepped = 0;  // Game time that no physics step has covered yet.
    int64_t frameCount = 0;
    bool inPhysicsStep = false;
};

}  // namespace kerbside
