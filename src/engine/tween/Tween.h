#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace kerbside {
class GameObject;
}

/// Changes over time. A tween belongs to its target: it runs whether that is active or not, and dies with it.
///
///     tween::Scale(icon, {.to = Vec3{1}, .seconds = 0.2f, .ease = Ease::OutBack, .clock = Clock::Real});
namespace kerbside::tween {

constexpr int kForever = -1;

/// A `from` is applied at once, before the delay. An end that is left out is the present value: for `from`, the value
/// when the delay is over. A tween of 0 seconds completes at its first update.
template <class T>
struct Options {
    std::optional<T> from;
    std::optional<T> to;
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    int loops = 1;      // Or kForever.
    bool yoyo = false;  // Every second loop runs backwards.
    Action onUpdate;
    Action onComplete;
};

/// A running tween. Its handle is empty once it has completed or was killed.
class Tween final : public Object {
public:
    struct Timing {
        float seconds = 0, delay = 0;
        Ease ease = Ease::OutQuad;
        Clock clock = Clock::Game;
        int loops = 1;
        bool yoyo = false;
        Action onUpdate, onComplete;
    };

    Tween(Object& of, Timing when, std::function<void(float)> change)
        : target(&of), timing(std::move(when)), apply(std::move(change)) {}

    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool IsPaused() const { return paused; }
    /// Goes back to the start value and pauses there.
    void Rewind();
    /// Stops where it is, without completing.
    void Kill() { Expire(); }
    /// How much of the present loop's time has passed, from 0 to 1.
    float Progress() const { return progress; }

    bool Targets(const Object& object) const { return target.Id() == object.Id(); }
    bool IsRunning() const { return IsAlive() && target; }
    void Step();

private:
    Handle<Object> target;
    Timing timing;
    std::function<void(float)> apply;  // Takes the eased ratio.
    double elapsed = 0;
    float progress = 0;
    bool paused = false;
};

/// The general form: `apply` gets the eased ratio at each update.
Handle<Tween> Start(Object& target, Tween::Timing timing, std::function<void(float)> apply);

/// Tweens whatever `get` reads and `set` writes. They may refer to the target, which outlives every call.
template <class T, class Getter, class Setter>
Handle<Tween> Property(Object& target, Options<T> options, Getter get, Setter set) {
    const T to = options.to ? *options.to : get();
    if (options.from) set(*options.from);
    return Start(target,
                 {options.seconds, options.delay, options.ease, options.clock, options.loops, options.yoyo,
                  std::move(options.onUpdate), std::move(options.onComplete)},
                 [from = options.from, to, get, set](float ratio) mutable {
                     if (!from) from = get();
                     set(ratio == 1 ? to : Mix(*from, to, ratio));
                 });
}

/// A number, from 0 to 1 unless the options say otherwise.
Handle<Tween> Value(Object& owner, Options<float> options, std::function<void(float)> set);

Handle<Tween> Move(GameObject& object, Options<Vec3> options);
Handle<Tween> MoveLocal(GameObject& object, Options<Vec3> options);
Handle<Tween> Scale(GameObject& object, Options<Vec3> options);
/// To Euler angles, the short way round.
Handle<Tween> Rotate(GameObject& object, Options<Vec3> options);
Handle<Tween> RotateLocal(GameObject& object, Options<Vec3> options);

struct PunchOptions {
    Vec3 punch{0};
    float seconds = 0;
    int vibrato = 10;      // Swings a second.
    float elasticity = 1;  // How far it swings back past its start, from 0 to 1.
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    Action onComplete;
};
/// Swings the scale out by `punch` and back, ever less, and ends where it began.
Handle<Tween> PunchScale(GameObject& object, const PunchOptions& options);

struct ShakeOptions {
    float seconds = 0;
    float strength = 1;     // Metres; it fades out.
    int vibrato = 10;       // Jolts a second.
    float randomness = 90;  // Degrees by which a jolt may miss the opposite of the last.
    Clock clock = Clock::Game;
    Action onComplete;
};
/// Shakes the local position and ends where it began.
Handle<Tween> ShakePosition(GameObject& object, const ShakeOptions& options);

struct PathOptions {
    std::vector<Vec3> waypoints;  // Local positions; the path starts where the object is.
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    int loops = 1;
    bool yoyo = false;
    bool curved = false;       // Catmull-Rom rather than straight legs.
    bool faceForward = false;  // Turns the object along the path.
    Callback<int> onWaypoint;  // With the number of waypoints reached so far.
    Action onUpdate;
    Action onComplete;
};
/// Moves along the waypoints, at even speed when the ease is linear.
Handle<Tween> FollowLocalPath(GameObject& object, PathOptions options);

/// Stops the tween, if it still runs, without completing it.
void Kill(const Handle<Tween>& tween);
/// The same for every tween of a target.
void KillAll(const Object& target);
void PauseAll(const Object& target);
void ResumeAll(const Object& target);
int RunningCount();

}  // namespace kerbside::tween
