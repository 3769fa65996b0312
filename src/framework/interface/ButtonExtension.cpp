/*
 * Pointer events set flags and counters here, and OnFrame turns them into long presses, clicks and
 * double clicks. The press animation runs apart from that, as a single tween held in ani that is
 * killed before another one replaces it. isPress links the two halves: OnFrame sets it when a long
 * press fires, and the release and the click that follow read it.
 */
#include "framework/interface/ButtonExtension.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "framework/sound/AudioSourceType.h"

namespace kerbside {
namespace {

constexpr float kPressedScale = 0.9f;

void SetImageMaterials(GameObject& parent, UiMaterial material) {
    for (Image* image : parent.GetComponentsInChildren<Image>()) image->SetMaterial(material);
}

}  // namespace

KERBSIDE_COMPONENT(ButtonExtension);

void ButtonExtension::GrayButtonAndSubImages(Button& btn) {
    btn.SetEnabled(false);
    GrayUIAndSubImages(btn.Owner());
}

void ButtonExtension::ClearButtonGary(Button& btn) {
    btn.SetEnabled(true);
    ClearGrayUIAndSubImages(btn.Owner());
}

void ButtonExtension::GrayUIAndSubImages(GameObject& parent) {
    SetImageMaterials(parent, LoadUiMaterial("Materials/GrayM"));
}

void ButtonExtension::ClearGrayUIAndSubImages(GameObject& parent) {
    SetImageMaterials(parent, UiMaterial::Default);
}

void ButtonExtension::Describe(Fields& fields) {
    fields("pressDurationTime", pressDurationTime);
    fields("responseOnceByPress", responseOnceByPress);
    fields("doubleClickIntervalTime", doubleClickIntervalTime);
    fields("mType", mType);
}

void ButtonExtension::OnCreated() {
    // Both animations are measured from this scale, so a button that starts at 1 shrinks to 0.9
    // and returns to 1.
    defaultScale = Owner().LocalScale();
}

void ButtonExtension::OnPointerDown(const PointerEvent&) {
    isDown = true;
    downTime = 0;
    if (!CanAnimate()) return;
    tween::Kill(ani);
    // Only Animated chains the return here; TouchUpSideDownAnimated waits for OnPointerUp.
    const Action then = mType == ButtonType::Animated ? Action{this, &ButtonExtension::SpringBack} : Action{};
    ani = tween::Scale(Owner(), {.to = defaultScale * kPressedScale,
                                 .seconds = 0.2f,
                                 .ease = Ease::Linear,
                                 .clock = Clock::Real,
                                 .onComplete = then});
}

void ButtonExtension::OnPointerUp(const PointerEvent&) {
    isDown = false;
    // isPress stays set so that OnPointerClick can still tell that a long press came first.
    if (isPress) OnPressEnd();
    // A button that became unavailable while it was held must not stay small.
    if (mType != ButtonType::TouchUpSideDownAnimated || (!ani && Owner().LocalScale() == defaultScale)) return;
    // A quick release can come while the shrink is still running, and it would pull against the
    // spring.
    tween::Kill(ani);
    SpringBack();
}

void ButtonExtension::OnPointerExit(const PointerEvent&) {
    // Leaving the button cancels the hold, so a later release sends no OnPressEnd.
    isDown = isPress = false;
}

void ButtonExtension::OnPointerClick(const PointerEvent&) {
    if (std::exchange(isPress, false)) return;  // It only ends a long press.
    ++clickTimes;
    DispatchSound(AudioSourceType::sound_btnclick2);
}

void ButtonExtension::OnFrame() {
    if (isDown) {
        if (responseOnceByPress && isPress) return;
        downTime += Time::Delta();
        // downTime isn't reset after firing, so without responseOnceByPress the long press fires
        // again in each further frame of the hold.
        if (downTime > pressDurationTime) {
            isPress = true;
            onPress();
        }
    }
    if (clickTimes == 0) return;
    clickIntervalTime += Time::Delta();
    // The wait starts with the first click and later clicks don't extend it. With the default of
    // 0.5, a lone click is reported about half a second late, and three clicks within that time
    // give one onDoubleClick.
    if (clickIntervalTime < doubleClickIntervalTime) return;
    (clickTimes == 1 ? onClick : onDoubleClick)();
    clickIntervalTime = 0;
    clickTimes = 0;
}

bool ButtonExtension::CanAnimate() const {
    const Button* btn = Owner().GetComponent<Button>();
    return mType != ButtonType::None && btn && btn->IsEnabled() && btn->IsInteractable();
}

void ButtonExtension::SpringBack() {
    ani = tween::Scale(Owner(), {.to = defaultScale, .seconds = 0.5f, .ease = Ease::OutElastic, .clock = Clock::Real});
}

}  // namespace kerbside
