#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/timers/TimerTween.h"

namespace kerbside {

class Animator;
class Collider;
class GameObject;

/// A thief who turns up in the city now and then, strolls along a slow route and runs off along a fast one. A tap on
/// it opens the thief window; caught there, it throws its bag and runs, let go it just runs; after a pause it comes
/// back. It lives in a city model with its children "Thief", "StarPos", "SlowPath" and "FastPath", and only shows the
/// figure and opens the window: the reward is the window's business.
class SceneThiefManager final : public Component {
public:
    static constexpr float kCrossFadeSeconds = 0.1f;
    static constexpr float kThrowSeconds = 0.667f;  // Of game time, before the run that follows a catch.
    static constexpr float kHintTop = 2.25f;        // The local height to which the marker bobs.
    static constexpr float kRayLength = 3000;
    static constexpr float kTapHeight = 0.9f;  // Metres above his feet: the middle of the figure.

    void Describe(Fields& fields) override;

    /// Opens the thief window over the city, with the answer handler.
    void ShowThiefWindow();
    /// The window's answer: true when the thief was caught after an advert, false when it was let go.
    void OnCatchThiefCallBack(bool caught);
    /// The thief leaves, with the catch's throw when `isWathcAd`.
    void ThiefGoWay(bool isWathcAd);
    /// The pause before the next appearance.
    void BeginShowCounDown();
    void ShowThief();

    /// Whether the figure is out, walking or running.
    bool IsShown() const;
    /// What a tap at the screen point reaches: the first collider on its ray, past the city's unseen volumes. Null
    /// when a control takes the tap.
    static Collider* TapTarget(Vec2 screenPoint);
    /// The screen point at which a finger would reach the thief, while he is on the picture and nothing covers him.
    std::optional<Vec2> WhereToTap() const;

    float mslowMoveTime = 14;  // Seconds of the stroll along the slow route,
    float mFastMoveTime = 3;   // of the run along the fast one,
    float mShowDuration = 30;  // and of game time before each appearance.
    float mSlowAnimatorSpeed = 1, mFastAnimatorSpeed = 1;

    std::vector<Vec3> slowPath, FastPath;  // World positions of the route markers, in child order.
    Handle<GameObject> thief, thiefHint, StarPos, mSlowPath, mFastPath, effect;
    Handle<Animator> thiefAnmator;
    Handle<tween::Tween> thiefMoveAniamtion;
    bool isCatch = false;  // From the window's answer to the next appearance: taps are ignored meanwhile.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void Play(std::string_view clip, float speed);
    void MoveAlong(const std::vector<Vec3>& route, float seconds, Action onArrived);
    void RunAway();
    void OnRunEnded();
    bool IsBlockedBySuccessWindow() const;

    Handle<Timer> countDown, throwDelay;
};

}  // namespace kerbside
