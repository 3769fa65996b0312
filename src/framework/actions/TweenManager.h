#pragma once

#include <vector>

#include "framework/actions/Tween.h"
#include "framework/base/Owned.h"
#include "framework/base/Singleton.h"

namespace kerbside {
namespace Quarn::cc {

/// The object that an action runs on, given as a reference, a pointer or a handle.
struct Target {
    Target(GameObject& reference) : Target(&reference) {}
    Target(GameObject* pointer) : object(pointer && pointer->IsAlive() ? pointer : nullptr) {}
    Target(const Handle<GameObject>& handle) : object(handle.Get()) {}

    GameObject* object;
};

/// Runs the tween actions, once a frame and only while their objects are active. An action ends with its object.
///
/// An id is reused as soon as it is free. To come back to an action that may have ended, keep a Handle to what
/// GetTweenById gives.
class TweenManager final : public SingletonComponent<TweenManager> {
public:
    static constexpr int maxCount = 10000;

    /// Runs a copy of the action. Returns its id, the lowest free one, or -1 if it is refused.
    int AddTween(Target target, const Tween& tween);
    /// The running copy.
    Tween* GetTweenById(Target target, int id) const;
    int GetTweenCount() const;
    int GetNumberOfRunnningTweensInTarget(Target target) const;

    // Removing an action calls none of its callbacks.
    bool RemoveTween(Target target, const Tween* tween);
    bool RemoveTweenById(Target target, int id);
    bool RemoveAllTweensFromTarget(Target target);
    void RemoveAllTweens();

    void PauseTween(Target target, Tween* tween) const;
    void PauseTweenById(Target target, int id) const { PauseTween(target, GetTweenById(target, id)); }
    void ResumeTween(Target target, Tween* tween) const;
    void ResumeTweennById(Target target, int id) const { ResumeTween(target, GetTweenById(target, id)); }
    // Reserved: actions are paused one by one.
    void PauseTarget(Target /*target*/) const {}
    void ResumeTarget(Target /*target*/) const {}

private:
    /// One running action and its object. It is left empty when the action goes, and swept up between updates.
    struct TweenComp {
        Handle<GameObject> target;
        Owned<Tween> tween;

        bool IsRunning() const { return tween && target; }
        bool RunsOn(Target object) const { return IsRunning() && target == object.object; }
    };

    int FrameOrder() const override;
    void OnFrame() override;
    void OnDestroyed() override { RemoveAllTweens(); }
    void TweenFinished(const TweenFinishedEventArgs& args) { Unregister(args.Tween); }
    bool Unregister(const Tween* tween);
    int getFreeId() const;

    std::vector<TweenComp> drivers;  // In the order in which they were run.
};

/// Short forms of the manager's operations.
namespace TweenExt {

int RunTween(Target target, const Tween& tween);
bool RemoveTween(Target target, const Tween* tween);
bool RemoveTween(Target target, int id);
bool RemoveAllTweens(Target target);
void PauseTween(Target target, Tween* tween);
void PauseTween(Target target, int id);
void ResumeTween(Target target, Tween* tween);
void ResumeTween(Target target, int id);

}  // namespace TweenExt
}  // namespace Quarn::cc

namespace TweenExt = Quarn::cc::TweenExt;

}  // namespace kerbside
