// Button, Slider and InputField.

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace kerbside {

Image* Button::GetImage() const {
    return Owner().GetComponent<Image>();
}

// After release the depth swings out as a fading cosine: 1 at once, 0 after a third of the time,
// -1/3 after two thirds, and 0 at the end. The initial releasedAt of -1 lies further back than the
// spring lasts, so an untouched button rests.
float Button::PressDepth() const {
    constexpr float kSpringSeconds = 0.22f;
    if (!sinks) return 0;
    if (held) return 1;
    const float t = static_cast<float>(Time::Now(Clock::Real) - releasedAt) / kSpringSeconds;
    return t < 1 ? (1 - t) * std::cos(t * glm::radians(270.0f)) : 0;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) onClick();
}

void Button::SetHeld(bool value) {
    // Up and exit may both arrive for one press; just the change from held to free stamps the
    // time, so the second does not restart the spring.
    if (std::exchange(held, value) && !value) releasedAt = Time::Now(Clock::Real);
}

void Button::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("sinks", sinks);
}

KERBSIDE_COMPONENT(Button);

void Slider::SetValue(float newValue) {
    // Written so that a NaN fails the comparison and becomes minValue.
    newValue = newValue > minValue ? std::min(newValue, maxValue) : minValue;
    const bool changed = std::exchange(value, newValue) != newValue;
    // Shown even when the value stays, since SetRange can move the knob without changing it.
    // Listeners are called last and find the slider up to date.
    Show();
    if (changed) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    // A maximum below the minimum collapses the range to one value, for which NormalizedValue
    // gives 0 instead of dividing by zero.
    minValue = min;
    maxValue = std::max(min, max);
    SetValue(value);
}

float Slider::NormalizedValue() const {
    return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect rect = Transform().LocalRect();
    const float x = Owner().InverseTransformPoint({event.position, 0}).x;
    // With a range of 0 to 10 and a rectangle from -100 to 100, x = 50 is a share of 0.75 and
    // gives 7.5. Drags past the ends are clamped by SetValue.
    SetValue(Mix(minValue, maxValue, (x - rect.min.x) / rect.Size().x));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (fill) fill->SetFillAmount(share);
    if (knob) knob->SetAnchors({share, knob->AnchorMin().y}, {share, knob->AnchorMax().y});
}

void Slider::Describe(Fields& fields) {
    fields("value", value);
    fields("minValue", minValue);
    fields("maxValue", maxValue);
    fields("interactable", interactable);
    fields("fill", fill);
    fields("knob", knob);
}

KERBSIDE_COMPONENT(Slider);

void InputField::SetText(std::string value) {
    // Filtering comes before the length limit, so dropped characters use up none of it: "a1b2"
    // with a limit of 2 becomes "12".
    if (digitsOnly) std::erase_if(value, [](char each) { return each < '0' || each > '9'; });
    value.resize(Utf8Prefix(value, maxLength));
    if (text == value) return;
    text = value;
    Show();
    // The local copy is passed, so a listener that sets the text again does not alter the string
    // it was given.
    onValueChanged(value);
}

void InputField::OnFrame() {
    if (!focused) return;
    std::string edited = text + Input::TypedText();
    if (Input::KeyPressed(Key::Backspace) && !edited.empty()) edited.resize(Utf8Prefix(edited, Utf8Length(edited) - 1));
    SetText(std::move(edited));
    const bool touchedElsewhere =
        Input::PointerPressed() && !Transform().Contains(Canvas::ScreenToCanvas(Input::PointerPosition()));
    // Checked after the edit is stored, so onEndEdit includes what was typed in the same frame as
    // Enter.
    if (Input::KeyPressed(Key::Enter) || touchedElsewhere) SetFocused(false);
}

void InputField::SetFocused(bool value) {
    if (std::exchange(focused, value) == value) return;
    Show();
    if (!focused) onEndEdit(std::string(text));
}

void InputField::Show() {
    if (label) label->SetText(focused ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
}

void InputField::Describe(Fields& fields) {
    fields("text", text);
    fields("maxLength", maxLength);
    fields("digitsOnly", digitsOnly);
    fields("label", label);
    fields("placeholder", placeholder);
}

KERBSIDE_COMPONENT(InputField);

}  // namespace kerbside
