#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace kerbside {

/// How a ButtonExtension answers a press.
enum class ButtonType {
    None,
    Animated,                 // Shrinks and springs back by itself.
    TouchUpSideDownAnimated,  // Stays small until it is let go.
};
constexpr auto EnumNames(ButtonType) {
    return std::array{"None", "Animated", "TouchUpSideDownAnimated"};
}

/// Beside a Button: adds a press animation, a click sound, a long press and a double click. These count game time.
class ButtonExtension final : public PointerHandler {
public:
    /// Disables the button and greys its active images; and the reverse.
    static void GrayButtonAndSubImages(Button& btn);
    static void ClearButtonGary(Button& btn);
    static void GrayUIAndSubImages(GameObject& parent);
    static void ClearGrayUIAndSubImages(GameObject& parent);

    float pressDurationTime = 1;           // Seconds down before the long press fires.
    bool responseOnceByPress = false;      // It fires once in a hold, not in every frame.
    float doubleClickIntervalTime = 0.5f;  // Clicks are collected for so long, and only then reported.
    ButtonType mType = ButtonType::None;
    Signal<> onDoubleClick, onPress, onClick, OnPressEnd;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnFrame() override;
    bool CanAnimate() const;
    void SpringBack();

    bool isDown = false, isPress = false;
    float downTime = 0, clickIntervalTime = 0;
    int clickTimes = 0;
    Vec3 defaultScale{1};
    Handle<tween::Tween> ani;
};

}  // namespace kerbside
