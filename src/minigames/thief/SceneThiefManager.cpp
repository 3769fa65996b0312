/*
 * Drives a figure through a repeating cycle: a countdown, a stroll along the slow route, a run
 * along the fast one, then out of sight until the next countdown. OnStart gathers the scene
 * objects and starts the first countdown; after that, timer and tween completions lead from one
 * stage to the next. A tap cuts in from the physics step: a ray finds the figure, the window
 * opens, and its answer re-enters the cycle at ThiefGoWay. ShowThief and ThiefGoWay both stop the
 * current movement and any pending throw first, so that a single tween moves the figure.
 */
#include "minigames/thief/SceneThiefManager.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/effects/KQEffictManager.h"
#include "framework/util/PhysicsExt.h"
#include "framework/windows/WindowManager.h"

namespace kerbside {
namespace {

/// The unseen volumes of a city, which a finger's ray passes through on its way to the thief.
LayerMask TappableLayers() {
    // Starts from every layer and clears one bit per zone, so a layer that is not listed here
    // stops the ray.
    LayerMask mask = kAllLayers;
    for (const int zone : {LayerConfig::garbageAreaDIY(), LayerConfig::garbageAreaNormal(),
                           LayerConfig::buildingTrigger(), LayerConfig::garbageAssignerLayer(),
                           LayerConfig::garbageActiveTriggerLayer(), LayerConfig::cleanerDismiss()}) {
        mask &= ~MaskOf(zone);
    }
    return mask;
}

// The order of the children is the order of the route. Missing markers give an empty route, which
// MoveAlong treats as already travelled.
std::vector<Vec3> MarkerPositions(const GameObject* markers) {
    std::vector<Vec3> positions;
    if (!markers) return positions;
    for (const GameObject* marker : markers->Children()) positions.push_back(marker->Position());
    return positions;
}

}  // namespace

// Only the timings and speeds are listed here; the scene objects are looked up by name in OnStart.
void SceneThiefManager::Describe(Fields& fields) {
    fields("mslowMoveTime", mslowMoveTime);
    fields("mFastMoveTime", mFastMoveTime);
    fields("mShowDuration", mShowDuration);
    fields("mSlowAnimatorSpeed", mSlowAnimatorSpeed);
    fields("mFastAnimatorSpeed", mFastAnimatorSpeed);
}

void SceneThiefManager::OnStart() {
    GameObject& root = Owner();
    thief = root.Find("Thief");
    StarPos = root.Find("StarPos");
    mSlowPath = root.Find("SlowPath");
    mFastPath = root.Find("FastPath");
    if (thief) {
        thiefHint = thief->Find("Hint");
        // The marker may also sit one level deeper, under "Hint0".
        if (!thiefHint) thiefHint = thief->Find("Hint0/Hint");
        thiefAnmator = thief->GetComponentInChildren<Animator>(Search::IncludeInactive);
        effect = thief->Find("effect");
    }
    slowPath = MarkerPositions(mSlowPath.Get());
    FastPath = MarkerPositions(mFastPath.Get());

    // The markers serve only as positions, and StarPos is still read while inactive. The figure
    // stays hidden until the first countdown ends.
    for (GameObject* hidden : {mSlowPath.Get(), mFastPath.Get(), StarPos.Get(), thief.Get()}) {
        if (hidden) hidden->SetActive(false);
    }
    BeginShowCounDown();
    if (GameObject* hint = thiefHint.Get()) {
        // Only y is changed, so the marker bobs between its authored height and kHintTop without
        // drifting sideways.
        Vec3 top = hint->LocalPosition();
        top.y = kHintTop;
        tween::MoveLocal(*hint,
                         {.to = top, .seconds = 0.5f, .ease = Ease::InOutSine, .loops = tween::kForever, .yoyo = true});
    }
}

void SceneThiefManager::OnFrame() {
    GameObject* hint = thiefHint.Get();
    const Camera* camera = Camera::Main();
    if (!hint || !camera) return;
    // The marker's face is its -z side.
    const Vec3 at = hint->Position();
    // The target is the camera's position mirrored through the marker, which turns +z away from
    // the camera and the -z face towards it. With the marker at (0, 2, 0) and the camera at (0, 2,
    // -10), it looks at (0, 2, 10).
    hint->LookAt(at + (at - camera->Owner().Position()));
}

void SceneThiefManager::OnPhysicsStep() {
    // Exactly one finger counts, so a two-finger gesture that crosses the figure opens nothing. A
    // finger held down passes this test on every step, and ShowThiefWindow ignores the repeats.
    if (isCatch || IsBlockedBySuccessWindow() || Input::TouchCount() != 1) return;
    const Collider* target = TapTarget(Input::Touches().front().position);
    // Matches any collider whose object name contains "Thief", so other objects in the city should
    // not carry that word in their names.
    if (target && target->Owner().Name().find("Thief") != std::string::npos) ShowThiefWindow();
}

Collider* SceneThiefManager::TapTarget(Vec2 screenPoint) {
    const Camera* camera = Camera::Main();
    // A tap on a control belongs to the interface, not also to what lies behind it.
    if (!camera || IsPointerOverInterface(screenPoint)) return nullptr;
    const auto hit = physics::Raycast(camera->ScreenPointToRay(screenPoint), kRayLength, TappableLayers());
    return hit ? hit->collider : nullptr;
}

// Aims at the middle of the figure and then casts the same ray as a real tap, so a building or a
// control in front gives no point. Unlike the tap itself, it accepts only a collider on the thief
// object, not one on a child.
std::optional<Vec2> SceneThiefManager::WhereToTap() const {
    const Camera* camera = Camera::Main();
    if (!IsShown() || !camera) return std::nullopt;
    const Vec3 point = camera->WorldToScreenPoint(thief->Position() + kUp * kTapHeight);
    const Vec2 screen{point.x, point.y};
    // A depth of zero or less means that the point is not in front of the camera, where its x and
    // y would mislead.
    if (point.z <= 0 || !Canvas::IsOnPicture(screen)) return std::nullopt;
    const Collider* target = TapTarget(screen);
    if (!target || &target->Owner() != thief.Get()) return std::nullopt;
    return screen;
}

// The window may exist while hidden, so it blocks taps only while its root is active.
bool SceneThiefManager::IsBlockedBySuccessWindow() const {
    const Window* success = WindowManager::Instance().GetWindow(WindowNames::BuildingSuccessWindow);
    return success && success->rootObj && success->rootObj->IsActiveSelf();
}

bool SceneThiefManager::IsShown() const {
    return thief && thief->IsActiveSelf();
}

void SceneThiefManager::ShowThiefWindow() {
    WindowManager& windows = WindowManager::Instance();
    if (windows.IsWindowOpen(WindowNames::ThiefWindow)) return;
    // The callback must stay the first payload item, because ThiefWindow::Show reads its answer
    // handler from index 0.
    windows.ShowWindow(WindowNames::ThiefWindow, false, WindowLayer::Hud, {},
                       {Callback<bool>{this, &SceneThiefManager::OnCatchThiefCallBack}});
}

void SceneThiefManager::OnCatchThiefCallBack(bool caught) {
    // Set for both answers: a thief that was let go cannot be tapped again on its way out either.
    isCatch = true;
    ThiefGoWay(caught);
}

void SceneThiefManager::BeginShowCounDown() {
    // Cancelling first keeps a single countdown, so a repeated call restarts the pause and does
    // not bring the thief out twice.
    TimerTween::Cancel(countDown);
    countDown = TimerTween::Delay(mShowDuration, {this,
                                                  [this] {
                                                      isCatch = false;
                                                      ShowThief();
                                                  }})
                    .Start();
}

void SceneThiefManager::ShowThief() {
    GameObject* figure = thief.Get();
    if (!figure) return;
    // The marker was switched off if the thief last left without being caught.
    if (thiefHint) thiefHint->SetActive(true);
    // Placed before it is activated, so a hidden figure does not appear for a moment where the
    // last run ended.
    if (StarPos) figure->SetPosition(StarPos->Position());
    figure->SetActive(true);
    KQEffictManager::Instance().PlayEff(effect.Get());

    tween::Kill(thiefMoveAniamtion);
    TimerTween::Cancel(throwDelay);
    Play("walk", mSlowAnimatorSpeed);
    // A stroll that ends undisturbed goes straight into the run, as if the thief had been let go.
    MoveAlong(slowPath, mslowMoveTime, {this, [this] { ThiefGoWay(false); }});
}

void SceneThiefManager::ThiefGoWay(bool isWathcAd) {
    // Stops the figure where it stands; the throw plays there and the run starts from there.
    // Without this, the stroll's completion could start a second departure.
    tween::Kill(thiefMoveAniamtion);
    TimerTween::Cancel(throwDelay);
    if (isWathcAd) {
        // Played at speed 1 whatever the run's animator speed is, because the wait of
        // kThrowSeconds does not scale with it.
        Play("throw", 1);
        throwDelay = TimerTween::Delay(kThrowSeconds, {this,
                                                       [this] {
                                                           Play("run02", mFastAnimatorSpeed);
                                                           RunAway();
                                                       }})
                         .Start();
        return;
    }
    if (thiefHint) thiefHint->SetActive(false);
    Play("run", mFastAnimatorSpeed);
    RunAway();
}

void SceneThiefManager::RunAway() {
    MoveAlong(FastPath, mFastMoveTime, {this, &SceneThiefManager::OnRunEnded});
}

// Closes the cycle. With both routes empty, the figure is shown and hidden within one call and
// only the countdown repeats.
void SceneThiefManager::OnRunEnded() {
    if (thief) thief->SetActive(false);
    BeginShowCounDown();
}

void SceneThiefManager::Play(std::string_view clip, float speed) {
    Animator* animator = thiefAnmator.Get();
    if (!animator) return;
    animator->CrossFadeInSeconds(clip, kCrossFadeSeconds);
    // The speed belongs to the whole animator and outlasts the clip, so every change of clip has
    // to set it again.
    animator->SetSpeed(speed);
}

/// From wherever the figure stands, through the route's world positions: straight legs at an even pace, facing the
/// way it goes, on game time.
void SceneThiefManager::MoveAlong(const std::vector<Vec3>& route, float seconds, Action onArrived) {
    GameObject* figure = thief.Get();
    // Without a figure onArrived is not called, so the cycle stops here.
    if (!figure) return;
    std::vector<Vec3> waypoints;
    waypoints.reserve(route.size());
    const GameObject* parent = figure->Parent();
    // The tween works in the parent's space, so the stored world positions are converted at the
    // start of each movement, against the parent's transform at that time.
    for (const Vec3& point : route) waypoints.push_back(parent ? parent->InverseTransformPoint(point) : point);
    if (waypoints.empty()) return onArrived();
    // The handle is kept so that ShowThief and ThiefGoWay can stop the movement. The seconds cover
    // the whole route, so a longer route means a faster figure, not a later arrival.
    thiefMoveAniamtion = tween::FollowLocalPath(*figure, {.waypoints = std::move(waypoints),
                                                          .seconds = seconds,
                                                          .ease = Ease::Linear,
                                                          .faceForward = true,
                                                          .onComplete = std::move(onArrived)});
}

KERBSIDE_COMPONENT(SceneThiefManager);

}  // namespace kerbside
