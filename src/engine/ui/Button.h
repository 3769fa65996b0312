#pragma once

#include "engine/ui/Pointer.h"

namespace kerbside {

class Image;

/// A control that is clicked. While held it is drawn pressed in; its object's pose is left to the game.
///
/// Disabled (SetEnabled), it looks the same and leaves its touches to the controls above it in the hierarchy. Not
/// interactable, it is drawn grey and swallows them.
class Button final : public PointerHandler {
public:
    Signal<> onClick;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// The image on the button's own object, or null.
    Image* GetImage() const;

    /// How far in it is drawn: 0 at rest, 1 held, a little below 0 as it springs back.
    float PressDepth() const;

    void Describe(Fields& fields) override;

private:
    void OnPointerDown(const PointerEvent&) override { SetHeld(interactable); }
    void OnPointerUp(const PointerEvent&) override { SetHeld(false); }
    void OnPointerExit(const PointerEvent&) override { SetHeld(false); }
    void OnPointerClick(const PointerEvent&) override;
    void SetHeld(bool value);

    bool interactable = true;
    bool sinks = true;  // Off for tap areas, which should not move what lies on them.
    bool held = false;
    double releasedAt = -1;  // Real time.
};

}  // namespace kerbside
