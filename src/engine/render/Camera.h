#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Roster.h"
#include "engine/scene/Layer.h"

namespace kerbside {

/// What a camera wipes before it draws.
enum class ClearMode {
    Sky,    // Fills its viewport with the Lighting's clear colour.
    Color,  // Fills it with its own background colour.
    Depth,  // Draws over what is there.
};
constexpr auto EnumNames(ClearMode) {
    return std::array{"sky", "color", "depth"};
}

/// Looks along its object's z axis. Cameras and screen passes are drawn by rising depth, each over those before it.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance in
/// front of the camera.
class Camera final : public Listed<Camera> {
public:
    /// The first running camera whose object is tagged "MainCamera"; null if there is none.
    static Camera* Main();

    /// Vertical, in degrees, at 9:16. A narrower screen sees the same width and more height, unless keepWidth is off.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool value) { orthographic = value; }
    /// Half the height of an orthographic view.
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float value) { orthographicSize = value; }
    float NearClip() const { return nearClip; }
    void SetNearClip(float value) { nearClip = value; }
    float FarClip() const { return farClip; }
    void SetFarClip(float value) { farClip = value; }

    float Depth() const { return depth; }
    void SetDepth(float value) { depth = value; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask value) { cullingMask = value; }
    ClearMode GetClearMode() const { return clear; }
    void SetClearMode(ClearMode value) { clear = value; }
    Color BackgroundColor() const { return background; }
    /// A camera that cleared to the sky clears to this from now on.
    void SetBackgroundColor(Color value);
    /// The part of the screen that it draws, from 0 to 1.
    Rect Viewport() const { return {{viewport.x, viewport.y}, {viewport.z, viewport.w}}; }
    void SetViewport(Rect value) { viewport = {value.min, value.max}; }
    Rect PixelRect() const;
    /// A studio camera has daylight from over its shoulder, and no fog or shadows, whatever the scene's Lighting.
    bool IsStudio() const { return studio; }

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 point) const;
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// fieldOfView, keepWidth, orthographic, orthographicSize, nearClip, farClip, depth, clear, background, studio,
    /// viewport (left, bottom, right, top), layers (the names of those it draws; all if not given), hiddenLayers.
    void Describe(Fields& fields) override;

private:
    /// Half the width and height of the view: at a distance of 1, or everywhere if it is orthographic.
    Vec2 HalfExtent() const;

    float fieldOfView = 58, orthographicSize = 5, nearClip = 0.3f, farClip = 300, depth = 0;
    bool keepWidth = true, orthographic = false, studio = false;
    LayerMask cullingMask = kAllLayers;
    ClearMode clear = ClearMode::Sky;
    Color background = Color::FromHex(0x83c6f3);
    Vec4 viewport{0, 0, 1, 1};
};

}  // namespace kerbside
