/*
 * Keeps the list of running tweens and drives it from OnFrame. Adding a tween clones it, lists the
 * clone and then starts it; OnFrame updates the clones whose objects are active. A tween that
 * finishes or is removed only has its entry emptied, and the empty entries are erased after the
 * update loop, so positions in the list hold while callbacks run. The TweenExt functions forward
 * to the single manager.
 */
#include "framework/actions/TweenManager.h"

#include "engine/core/Log.h"
#include "framework/base/FrameOrder.h"

namespace kerbside::Quarn::cc {
namespace {

// A Target made from a pointer to a dead object holds null as well, so destroyed objects are
// refused here too.
bool RequireTarget(Target target) {
    if (!target.object) log::Error("error, target is null");
    return target.object != nullptr;
}

}  // namespace

int TweenManager::AddTween(Target target, const Tween& tween) {
    if (!RequireTarget(target)) return -1;
    if (GetTweenCount() >= maxCount) {
        log::Error("can not add tween to target:{}, for tween has reached max:{}", target.object->Name(), maxCount);
        return -1;
    }
    // Only the clone is given a holder below, so the caller's tween can serve as a template and be
    // added repeatedly. Passing in a clone that is still running is refused.
    if (tween.GetHolder() && !tween.IsDone()) {
        log::Error("dicOfTweens have the same tween, can not add");
        return -1;
    }

    // It is registered before it runs, since it may finish, or be removed, inside Run.
    const int id = getFreeId();
    // This refers to the tween itself, not to its entry, so it stays valid if Run adds tweens and
    // the vector reallocates. A tween dropped inside Run is freed only at the end of the frame.
    Tween& running = *drivers.emplace_back(TweenComp{target.object, Owned<Tween>(tween.Clone().release())}).tween;
    running.SetHolder(*target.object);
    running.SetId(id);
    running.TweenFinished.Add(this, &TweenManager::TweenFinished);
    running.Run();
    return id;
}

int TweenManager::getFreeId() const {
    // Index 0 is unused, since ids start at 1. AddTween comes here with fewer than maxCount tweens
    // running, so a free id exists: with 1, 2 and 4 taken, the result is 3.
    std::vector<bool> taken(maxCount + 1);
    for (const TweenComp& driver : drivers) {
        if (driver.IsRunning()) taken[driver.tween->GetId()] = true;
    }
    return static_cast<int>(std::find(taken.begin() + 1, taken.end(), false) - taken.begin());
}

Tween* TweenManager::GetTweenById(Target target, int id) const {
    if (!RequireTarget(target)) return nullptr;
    for (const TweenComp& driver : drivers) {
        if (driver.RunsOn(target) && driver.tween->GetId() == id) return driver.tween.get();
    }
    if (GetNumberOfRunnningTweensInTarget(target) == 0) {
        log::Warning("error, dicOfTweens not contain target");
    } else {
        log::Warning("target does not have the tween of id:{}", id);
    }
    return nullptr;
}

int TweenManager::GetTweenCount() const {
    // Emptied entries stay listed until the next sweep, so the list's size could be too high.
    return static_cast<int>(std::ranges::count_if(drivers, &TweenComp::IsRunning));
}

int TweenManager::GetNumberOfRunnningTweensInTarget(Target target) const {
    return static_cast<int>(std::ranges::count_if(drivers, [&](const TweenComp& each) { return each.RunsOn(target); }));
}

bool TweenManager::RemoveTween(Target target, const Tween* tween) {
    if (!tween) {
        log::Error("error, tween is null");
        return false;
    }
    // An action that has ended may have passed its id on to another.
    return GetTweenById(target, tween->GetId()) == tween && Unregister(tween);
}

bool TweenManager::RemoveTweenById(Target target, int id) {
    const Tween* tween = GetTweenById(target, id);
    return tween && Unregister(tween);
}

bool TweenManager::RemoveAllTweensFromTarget(Target target) {
    if (!RequireTarget(target)) return false;
    if (GetNumberOfRunnningTweensInTarget(target) == 0) {
        log::Error("error, dicOfTweens not contains target");
        return false;
    }
    for (TweenComp& driver : drivers) {
        if (driver.RunsOn(target)) driver.tween.reset();
    }
    return true;
}

void TweenManager::RemoveAllTweens() {
    for (TweenComp& driver : drivers) driver.tween.reset();
}

bool TweenManager::Unregister(const Tween* tween) {
    // Null would match an emptied entry, so RemoveTween and RemoveTweenById rule it out first.
    const auto found = std::ranges::find_if(drivers, [&](const TweenComp& each) { return each.tween.get() == tween; });
    if (found == drivers.end()) return false;
    found->tween.reset();
    return true;
}

void TweenManager::PauseTween(Target, Tween* tween) const {
    if (tween) tween->Pause();
}

void TweenManager::ResumeTween(Target, Tween* tween) const {
    if (tween) tween->Resume();
}

int TweenManager::FrameOrder() const {
    return frameOrder::kTweenActions;
}

void TweenManager::OnFrame() {
    // Callbacks may add to the list; what they add is first updated in the next frame.
    for (size_t i = 0, count = drivers.size(); i < count; ++i) {
        // The entry is looked up by index because a callback may reallocate the vector. A tween on
        // an inactive object is not updated, but it keeps its id and counts towards maxCount.
        if (drivers[i].IsRunning() && drivers[i].target->IsActiveInHierarchy()) drivers[i].tween->Update();
    }
    // This also drops tweens whose objects have died, since IsRunning needs both.
    std::erase_if(drivers, std::not_fn(&TweenComp::IsRunning));
}

int TweenExt::RunTween(Target target, const Tween& tween) {
    return TweenManager::Instance().AddTween(target, tween);
}

bool TweenExt::RemoveTween(Target target, const Tween* tween) {
    return TweenManager::Instance().RemoveTween(target, tween);
}

bool TweenExt::RemoveTween(Target target, int id) {
    return TweenManager::Instance().RemoveTweenById(target, id);
}

bool TweenExt::RemoveAllTweens(Target target) {
    return TweenManager::Instance().RemoveAllTweensFromTarget(target);
}

void TweenExt::PauseTween(Target target, Tween* tween) {
    TweenManager::Instance().PauseTween(target, tween);
}

void TweenExt::PauseTween(Target target, int id) {
    // For an id that is not running, the lookup warns and gives null, which PauseTween ignores.
    TweenManager::Instance().PauseTweenById(target, id);
}

void TweenExt::ResumeTween(Target target, Tween* tween) {
    TweenManager::Instance().ResumeTween(target, tween);
}

void TweenExt::ResumeTween(Target target, int id) {
    TweenManager::Instance().ResumeTweennById(target, id);
}

}  // namespace kerbside::Quarn::cc
