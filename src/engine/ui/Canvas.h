#pragma once

#include "engine/ui/RectTransform.h"

namespace kerbside {

class Camera;
class Graphic;

/// The root of the interface: draws the graphics under it in hierarchy order and passes touches to its controls.
///
/// It is 1080 units wide, and as high as the window's shape asks for between 9:16 and 9:21; a window of another shape
/// gets bars. Its object stays at the origin, so the world position of an interface object is in canvas units from the
/// middle of the screen, y up. "Screen" points are those of Input.
class Canvas final : public Widget {
public:
    static constexpr float kWidth = 1080, kMinHeight = 1920, kMaxHeight = 2520;
    /// Its place among the cameras: one of a greater depth draws over the interface.
    static constexpr float kDepth = 10;

    /// The running canvas; null if there is none.
    static Canvas* Main();

    /// These need no canvas object: they follow from the size of the window.
    static Vec2 Size();
    static float PixelsPerUnit();
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);
    /// Whether a screen point lies on the picture, and not on a bar beside or above it.
    static bool IsOnPicture(Vec2 screenPoint);
    /// Where the camera shows a point of the 3D world.
    static Vec2 WorldToCanvas(Vec3 point, const Camera& camera);

    /// The top-most graphic that takes touches there, or null.
    static Graphic* GraphicAt(Vec2 screenPoint);
    /// The object whose handlers a press there would reach, or null.
    static GameObject* ControlAt(Vec2 screenPoint);

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Whether a touch at that point goes to the interface, and so not to the world behind it.
/// Many may ask in one frame, so the answer for a point stands until the next.
bool IsPointerOverInterface(Vec2 screenPoint);

/// Cuts the drawing and the touches of its object and its descendants to its rectangle.
class Clip final : public Widget {};

/// Fades its object and its descendants together, without changing their colours.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }
    /// When false, touches pass through the whole group.
    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }

    void Describe(Fields& fields) override;

private:
    float alpha = 1;
    bool takesTouches = true;
};

}  // namespace kerbside
