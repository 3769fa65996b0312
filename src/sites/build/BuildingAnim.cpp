/*
 * Makes a bought building rise: the whole swells first, and its children follow one by one.
 * StartAnimation either shows all parts at once or starts a routine that wakes them at intervals.
 * Each part reports back when its wobble is over, and the last report runs animationEnd. Disabling
 * the building stops the routine and clears the count.
 */
#include "sites/build/BuildingAnim.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/sound/AudioSourceType.h"

namespace kerbside {

namespace {

constexpr float kSwellSeconds = 0.2f;
constexpr float kPartInterval = 0.2f;

/// Swells from nothing to `size`, then wobbles in height.
void PopIn(GameObject& object, Vec3 size, Clock swellClock, Action onComplete) {
    // The punch is a fifth of the height: a height of 2 swings by 0.4. onComplete runs after it,
    // 0.2 + 0.5 = 0.7 seconds from the start.
    const auto wobble = [&object, size, onComplete = std::move(onComplete)] {
        tween::PunchScale(object, {.punch = {0, 0.2f * size.y, 0},
                                   .seconds = 0.5f,
                                   .vibrato = 6,
                                   .elasticity = 0.6f,
                                   .onComplete = onComplete});
    };
    // Two tweens on one scale would fight, so a running one goes first.
    tween::KillAll(object);
    tween::Scale(object, {.from = Vec3{0},
                          .to = size,
                          .seconds = kSwellSeconds,
                          .ease = Ease::Linear,
                          .clock = swellClock,
                          .onComplete = {&object, wobble}});
}

}  // namespace

void BuildingAnim_Scale::StarNormalAnimation(Action OnComplete) {
    DispatchSound(AudioSourceType::sound_cam_build);
    // The swell uses the real clock, so it runs even while game time stands still.
    PopIn(Owner(), scale, Clock::Real, std::move(OnComplete));
}

void BuildingAnim_Scale::OnDisabled() {
    tween::KillAll(Owner());
}

void BuildingAnimBase::StartAnimation(bool isAlreadyBuild, Action callBack) {
    // Both values are stored before the object is activated, so whatever activation sets off
    // already finds them.
    isBuild = isAlreadyBuild;
    animationEnd = std::move(callBack);
    Owner().SetActive(true);
}

void BuildingAnim1_1::OnCreated() {
    // Noted before the first swell, which starts the scale at zero.
    originalSize = Owner().LocalScale();
    for (GameObject* child : Owner().Children()) {
        auto* part = child->GetComponent<BuildingAnim_Scale>();
        if (!part) {
            part = &child->AddComponent<BuildingAnim_Scale>();
            child->SetActive(false);
        }
        items.emplace_back(part);
    }
}

void BuildingAnim1_1::OnDisabled() {
    StopAllRoutines(*this);
    tween::KillAll(Owner());
    callBackCount = 0;
}

void BuildingAnim1_1::StartAnimation(bool isAlreadyBuild, Action callBack) {
    BuildingAnimBase::StartAnimation(isAlreadyBuild, std::move(callBack));
    if (!isBuild) return StarAnimation();
    for (const auto& part : items) {
        if (part) part->Owner().SetActive(true);
    }
}

void BuildingAnim1_1::StarAnimation() {
    PopIn(Owner(), originalSize, Clock::Game, {});
    StopAllRoutines(*this);
    callBackCount = 0;
    // Parts that no longer exist must go before the counting starts, since the end is reached by
    // comparing with items.size().
    std::erase_if(items, std::logical_not{});
    // With no parts nobody would report back, so the end comes at once.
    if (items.empty()) return animationEnd();
    StartRoutine(*this, StartChildAnimation());
}

Routine BuildingAnim1_1::StartChildAnimation() {
    for (size_t i = 0; i < items.size(); ++i) {
        co_await WaitSeconds{kPartInterval};
        // Looked up only after the wait, as the part may have gone meanwhile. It then counts as
        // finished; otherwise the total would never be reached.
        if (BuildingAnimItemBase* part = items[i].Get()) {
            part->Owner().SetActive(true);
            part->StarNormalAnimation({this, &BuildingAnim1_1::OnAnimationEndCallBack});
        } else {
            OnAnimationEndCallBack();
        }
    }
}

// With three parts, the first two reports return and the third ends the animation. The count is
// cleared before the callback, which may start a new run.
void BuildingAnim1_1::OnAnimationEndCallBack() {
    if (++callBackCount < items.size()) return;
    callBackCount = 0;
    animationEnd();
}

KERBSIDE_COMPONENT(BuildingAnim_Scale);
KERBSIDE_COMPONENT(BuildingAnim1_1);

}  // namespace kerbside
