/*
 * Keeps running tweens in one global list and advances them in the Tweens phase. The functions
 * that create tweens build an apply function and hand it to Start, by way of Property for plain
 * values and of Swing for punches and shakes. Tween::Step turns elapsed time into a loop and a
 * ratio for apply. Killing or completing a tween only marks it; it leaves the list at the end of a
 * pass.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Random.h"
#include "engine/navigation/Road.h"
#include "engine/scene/Scene.h"

namespace kerbside::tween {
namespace {

struct Tweens final : Object {
    Tweens() { Scene::Get().On(Phase::Tweens).Add(this, &Tweens::Step); }

    void Step() {
        // Those started meanwhile wait for the next frame.
        for (size_t i = 0, count = running.size(); i < count; ++i) running[i]->Step();
        std::erase_if(running, [](const auto& tween) { return !tween->IsRunning(); });
    }

    std::vector<std::unique_ptr<Tween>> running;
    RandomStream shakes;
};

// The act must not start a tween, as that could grow the list under this loop.
void ForTarget(const Object& target, void (Tween::*act)()) {
    for (const auto& tween : Global<Tweens>().running) {
        if (tween->Targets(target)) (*tween.*act)();
    }
}

template <class T>
Handle<Tween> Pose(GameObject& object, Options<T> options, T (GameObject::*get)() const, void (GameObject::*set)(T)) {
    return Property(object, std::move(options), std::bind_front(get, &object), std::bind_front(set, &object));
}

Options<Quat> AsRotations(Options<Vec3> o) {
    const auto convert = [](std::optional<Vec3> euler) {
        return euler ? std::optional(FromEuler(*euler)) : std::nullopt;
    };
    // These values are positional and must keep the order of the fields in Options.
    return {convert(o.from),       convert(o.to),          o.seconds, o.delay, o.ease, o.clock, o.loops, o.yoyo,
            std::move(o.onUpdate), std::move(o.onComplete)};
}

// 10 a second for 0.5 seconds gives 5; the minimum of 2 leaves room for one swing out and one
// back.
int SwingCount(int vibrato, float seconds) {
    return std::max(2, ToInt(static_cast<float>(vibrato) * seconds));
}

/// Takes a part of the pose through the offsets from its present value, each swing slower than the one before, and
/// back. The ease shapes each swing.
Handle<Tween> Swing(GameObject& object, std::vector<Vec3> offsets, Tween::Timing timing,
                    Vec3 (GameObject::*get)() const, void (GameObject::*set)(Vec3)) {
    offsets.insert(offsets.begin(), Vec3{0});
    offsets.emplace_back(0);
    // Step must pass on plain time, because the ease is applied here to each swing and not to the
    // whole.
    const Ease ease = std::exchange(timing.ease, Ease::Linear);
    auto apply = [&object, offsets = std::move(offsets), ease, get, set,
                  rest = std::optional<Vec3>{}](float t) mutable {
        // Read once and kept, so that later updates do not add offsets to their own results.
        if (!rest) rest = (object.*get)();
        const auto swings = static_cast<float>(offsets.size() - 1);
        // Three swings make 6 parts. At t = 0.5, left is 3; the first swing takes 1, and the other
        // 2 bring the second swing exactly to its end.
        float left = t * swings * (swings + 1) / 2;  // Swing k takes k parts of the time.
        size_t swing = 1;
        for (; swing + 1 < offsets.size() && left > static_cast<float>(swing); ++swing)
            left -= static_cast<float>(swing);
        const float ratio = t < 1 ? Evaluate(ease, Clamp01(left / static_cast<float>(swing))) : 1;
        (object.*set)(*rest + Mix(offsets[swing - 1], offsets[swing], ratio));
    };
    return Start(object, std::move(timing), std::move(apply));
}

}  // namespace

void Tween::Rewind() {
    if (!IsRunning()) return;
    elapsed = progress = 0;
    paused = true;
    apply(0);
}

void Tween::Step() {
    const float delta = Time::Delta(timing.clock);
    if (!IsRunning() || paused) return;
    elapsed += delta;
    const double played = elapsed - timing.delay;
    // A stopped clock brings no updates, but a tween of 0 seconds still goes on to complete.
    if (played < 0 || (delta == 0 && timing.seconds > 0)) return;

    const bool endless = timing.loops == kForever && timing.seconds > 0;
    const int loops = std::max(timing.loops, 1);
    // With 0 seconds even kForever counts as one loop and is done here, so the divisions below are
    // skipped.
    const bool done = !endless && played >= static_cast<double>(timing.seconds) * loops;
    // With 2 seconds a loop, a played time of 2.5 gives loop 1 and progress 0.25, which yoyo turns
    // into 0.75.
    const int loop = done ? loops - 1 : ToInt(played / timing.seconds);
    progress = done ? 1 : static_cast<float>(played / timing.seconds - loop);
    const float along = timing.yoyo && loop % 2 == 1 ? 1 - progress : progress;
    // The last update skips the ease, so apply gets exactly 1, or 0 after an even number of yoyo
    // loops.
    apply(done ? along : Evaluate(timing.ease, along));
    // Both apply and onUpdate may kill the tween or its target; onComplete is not called then.
    if (IsRunning()) timing.onUpdate();
    if (!done || !IsRunning()) return;
    // Expired first, so onComplete already finds the handle empty; the tween itself stays in the
    // list until the pass ends.
    Expire();
    timing.onComplete();
}

Handle<Tween> Start(Object& target, Tween::Timing timing, std::function<void(float)> apply) {
    auto tween = std::make_unique<Tween>(target, std::move(timing), std::move(apply));
    return Global<Tweens>().running.emplace_back(std::move(tween)).get();
}

Handle<Tween> Value(Object& owner, Options<float> options, std::function<void(float)> set) {
    // With from taken out of the options, Property does not call set before the first update; the
    // getter supplies the start instead.
    const float from = std::exchange(options.from, std::nullopt).value_or(0);
    options.to = options.to.value_or(1);
    return Property(
        owner, std::move(options), [from] { return from; }, std::move(set));
}

Handle<Tween> Move(GameObject& object, Options<Vec3> options) {
    return Pose(object, std::move(options), &GameObject::Position, &GameObject::SetPosition);
}

Handle<Tween> MoveLocal(GameObject& object, Options<Vec3> options) {
    return Pose(object, std::move(options), &GameObject::LocalPosition, &GameObject::SetLocalPosition);
}

Handle<Tween> Scale(GameObject& object, Options<Vec3> options) {
    return Pose(object, std::move(options), &GameObject::LocalScale, &GameObject::SetLocalScale);
}

Handle<Tween> Rotate(GameObject& object, Options<Vec3> options) {
    return Pose(object, AsRotations(std::move(options)), &GameObject::Rotation, &GameObject::SetRotation);
}

Handle<Tween> RotateLocal(GameObject& object, Options<Vec3> options) {
    return Pose(object, AsRotations(std::move(options)), &GameObject::LocalRotation, &GameObject::SetLocalRotation);
}

Handle<Tween> PunchScale(GameObject& object, const PunchOptions& options) {
    const int swings = SwingCount(options.vibrato, options.seconds);
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        // With 5 swings and an elasticity of 0.5, the factors are 1, -0.4, 0.6 and -0.2; the fifth
        // swing returns to rest.
        offsets.push_back(options.punch * fade * (i % 2 == 0 ? 1 : -Clamp01(options.elasticity)));
    }
    return Swing(
        object, std::move(offsets),
        {.seconds = options.seconds, .ease = options.ease, .clock = options.clock, .onComplete = options.onComplete},
        &GameObject::LocalScale, &GameObject::SetLocalScale);
}

Handle<Tween> ShakePosition(GameObject& object, const ShakeOptions& options) {
    RandomStream& random = Global<Tweens>().shakes;
    const int jolts = SwingCount(options.vibrato, options.seconds);
    float heading = random.Range(0.0f, 360.0f);
    std::vector<Vec3> offsets;
    for (int i = 0; i < jolts - 1; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(jolts);
        const float tilt = random.Range(-options.randomness, options.randomness) / 2;
        offsets.push_back(FromEuler({tilt, heading, 0}) * kForward * options.strength * fade);
        // With a randomness of 90 the next heading lies 90 to 270 degrees further on; with 0 the
        // jolts swap sides along one line.
        heading += 180 + random.Range(-options.randomness, options.randomness);
    }
    return Swing(object, std::move(offsets),
                 {.seconds = options.seconds, .clock = options.clock, .onComplete = options.onComplete},
                 &GameObject::LocalPosition, &GameObject::SetLocalPosition);
}

Handle<Tween> FollowLocalPath(GameObject& object, PathOptions options) {
    options.waypoints.insert(options.waypoints.begin(), object.LocalPosition());
    Road path(options.waypoints, {.closed = false, .curved = options.curved});
    auto apply = [&object, path = std::move(path), faceForward = options.faceForward, onWaypoint = options.onWaypoint,
                  reached = 0](float ratio) mutable {
        // Eases such as OutBack go above 1; clamped, the object waits at the end of the path
        // meanwhile.
        const float distance = Clamp01(ratio) * path.Length();
        object.SetLocalPosition(path.PointAt(distance, EndOfRoad::Stop));
        if (faceForward) object.SetLocalRotation(path.RotationAt(distance, EndOfRoad::Stop));
        const int passed = path.PointsPassedAt(distance);
        // Falls when the object goes back, by yoyo or a new loop, so that waypoints are reported
        // again.
        reached = std::min(reached, passed);
        while (reached < passed) onWaypoint(++reached);
    };
    return Start(object,
                 {options.seconds, options.delay, options.ease, options.clock, options.loops, options.yoyo,
                  options.onUpdate, options.onComplete},
                 std::move(apply));
}

void Kill(const Handle<Tween>& tween) {
    if (tween) tween->Kill();
}

void KillAll(const Object& target) {
    ForTarget(target, &Tween::Kill);
}

void PauseAll(const Object& target) {
    ForTarget(target, &Tween::Pause);
}

void ResumeAll(const Object& target) {
    ForTarget(target, &Tween::Resume);
}

// Killed and completed tweens stay listed until a pass ends, so the list's size could be too high.
int RunningCount() {
    const auto& running = Global<Tweens>().running;
    return static_cast<int>(std::count_if(running.begin(), running.end(), std::mem_fn(&Tween::IsRunning)));
}

}  // namespace kerbside::tween
