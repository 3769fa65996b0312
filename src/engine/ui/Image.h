#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

/// Which part of an image shows while its fill amount is below 1.
enum class Fill {
    None,
    Horizontal,  // From the left.
    Vertical,    // From the bottom.
    Radial,      // A full circle, clockwise from the top.
};
constexpr auto EnumNames(Fill) {
    return std::array{"none", "horizontal", "vertical", "radial"};
}

/// A rounded rectangle, crisp at any size. Lengths are canvas units.
struct Shape {
    Color face;
    float radius = 0;   // Anything above half the shorter side makes a pill.
    float outline = 0;  // Lies inside the rectangle.
    Color outlineColor{0, 0, 0, 1};
    float lip = 0;    // A darker band along the bottom.
    float gloss = 0;  // The strength of a lighter band along the top, from 0 to 1.
    float blur = 0;   // Softens the edge, for shadows and glows.
};

/// Draws a sprite, nine-sliced if it has borders, or else its shape, which by default is a plain rectangle.
class Image final : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite; }
    /// An image that was authored with a sprite draws nothing while it has none.
    void SetSprite(const Sprite* value) { sprite = value; }
    /// Gives the rectangle the size of the sprite, if there is one.
    void SetNativeSize();
    /// Whether a sprite without borders keeps its proportions inside the rectangle.
    void SetKeepAspect(bool value) { keepAspect = value; }

    const Shape& GetShape() const { return shape; }
    void SetShape(const Shape& value) { shape = value; }
    void SetFace(Color value) { shape.face = value; }

    Fill FillMethod() const { return fill; }
    /// `reversed` fills from the right, from the top, or anticlockwise.
    void SetFillMethod(Fill method, bool reversed = false);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = value > 0 ? std::min(value, 1.0f) : 0; }

    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    const Sprite* sprite = nullptr;
    Shape shape;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool fillReversed = false, keepAspect = false, spriteOnly = false;
};

/// Shows a window onto an endlessly repeated picture, such as the strip of a slot machine's reel.
class RawImage final : public Graphic {
public:
    const Sprite* GetSprite() const { return sprite; }
    void SetSprite(const Sprite* value) { sprite = value; }

    /// In widths and heights of the picture, from its bottom left; (0, 0) to (1, 1) shows it once.
    Rect UvRect() const { return uvRect; }
    void SetUvRect(Rect value) { uvRect = value; }

    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    const Sprite* sprite = nullptr;
    Rect uvRect{Vec2{0}, Vec2{1}};
};

}  // namespace kerbside
