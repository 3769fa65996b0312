#pragma once

#include "engine/ui/Pointer.h"

namespace kerbside {

class Image;

/// A value between two limits, shown by the fill amount of an image and by a knob that travels across its parent.
/// It is a progress bar unless it is made interactable.
class Slider final : public PointerHandler {
public:
    Signal<float> onValueChanged;

    float GetValue() const { return value; }
    /// Clamped to the range; anything that is not a number counts as the minimum.
    void SetValue(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    /// From 0 to 1.
    float NormalizedValue() const;

    void SetInteractable(bool on) { interactable = on; }
    Image* FillImage() const { return fill.Get(); }

    void Describe(Fields& fields) override;

private:
    void OnLoaded() override { Show(); }
    bool TakesPresses() const override { return interactable; }
    bool TakesDrag(const PointerEvent&) const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Show();

    float value = 0, minValue = 0, maxValue = 1;
    bool interactable = false;
    Handle<Image> fill;
    Handle<RectTransform> knob;
};

}  // namespace kerbside
