#pragma once

#include <string_view>

#include "engine/ui/RectTransform.h"

namespace kerbside {

class Painter;

/// How a graphic is shaded.
enum class UiMaterial {
    Default,
    Gray,       // "Materials/GrayM": an unavailable control.
    Highlight,  // "Materials/GuideMask1": the object and its descendants show lit above every Dimmer.
    Dimmer,     // The tutorial's mask.
};
constexpr auto EnumNames(UiMaterial) {
    return std::array{"default", "gray", "highlight", "dimmer"};
}
/// The material of a resource name; Default for an unknown one.
UiMaterial LoadUiMaterial(std::string_view resource);

/// Something that the canvas draws in its object's rectangle: an Image, a RawImage or a Text.
class Graphic : public Widget {
public:
    /// Multiplies everything that the graphic draws.
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    UiMaterial Material() const { return material; }
    void SetMaterial(UiMaterial value) { material = value; }

    /// Whether its rectangle takes touches, however transparent it is. Off unless asked for, but a graphic on the same
    /// object as a control (any PointerHandler) always takes them.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }

    virtual void Paint(Painter& painter) = 0;
    void Describe(Fields& fields) override;

private:
    Color color;
    UiMaterial material = UiMaterial::Default;
    bool takesTouches = false;
};

}  // namespace kerbside
