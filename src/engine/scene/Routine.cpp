/*
 * Drives coroutines in slices over many frames. StartRoutine puts a RunningRoutine in the global
 * list and steps it at once; later the Routines phase steps the whole list and then erases what
 * has expired. Stopping only marks a routine, so its coroutine frame lives until that erase.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scene.h"

namespace kerbside {

class RunningRoutine final : public Object {
public:
    RunningRoutine(Object& ownedBy, Routine body)
        : owner(&ownedBy), component(dynamic_cast<Component*>(&ownedBy)), routine(std::move(body)) {}

    bool IsOwnedBy(const Object& object) const { return owner.Id() == object.Id(); }

    void Step() {
        if (!owner || (component && !component->Owner().IsActiveInHierarchy())) Expire();
        if (!IsAlive() || Time::FrameCount() == lastFrame) return;
        const WaitSeconds& wait = routine.frame.promise().wait;
        if (Time::Now(wait.clock) < due) return;
        // Set before resuming, so a routine that StartRoutine has just stepped is not resumed
        // again by the phase of the same frame.
        lastFrame = Time::FrameCount();
        routine.frame.resume();
        // The resumed body has overwritten the wait behind this reference, so the new length and
        // clock apply.
        due = Time::Now(wait.clock) + wait.seconds;
        if (routine.frame.done()) Expire();
    }

private:
    Handle<Object> owner;
    Handle<Component> component;
    Routine routine;
    int64_t lastFrame = -1;
    double due = 0;
};

namespace {

struct Routines final : Object {
    Routines() { Scene::Get().On(Phase::Routines).Add(this, &Routines::Step); }

    void Step() {
        // Goes by index because a resumed routine may start another and grow the vector.
        for (size_t i = 0; i < running.size(); ++i) running[i]->Step();
        std::erase_if(running, [](const auto& routine) { return !routine->IsAlive(); });
    }

    std::vector<std::unique_ptr<RunningRoutine>> running;
};

}  // namespace

Handle<RunningRoutine> StartRoutine(Object& owner, Routine routine) {
    auto& running = Global<Routines>().running;
    RunningRoutine* started = running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    started->Step();
    return started;
}

void StopRoutine(const Handle<RunningRoutine>& routine) {
    if (routine) routine->Expire();
}

void StopAllRoutines(const Object& owner) {
    for (const auto& routine : Global<Routines>().running) {
        if (routine->IsOwnedBy(owner)) routine->Expire();
    }
}

}  // namespace kerbside
