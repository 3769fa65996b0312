/*
 * Turns a camera's fields into matrices and converts points between world, viewport and screen.
 * HalfExtent is the common base: the projection and both directions of conversion use it, so they
 * agree on field of view and aspect. Screen conversions go through viewport ones, with PixelRect
 * mapping between the two. The screen size is read afresh on each call, so results should not be
 * kept across a resize.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

constexpr float kDesignAspect = 9.0f / 16;

LayerMask MaskOfAll(const std::vector<std::string>& names) {
    LayerMask mask = 0;
    for (const std::string& name : names) mask |= MaskOf(name);
    return mask;
}

}  // namespace

KERBSIDE_COMPONENT(Camera);

Camera* Camera::Main() {
    Camera* found = nullptr;
    Roster<Camera>::Get().ForEach([&](Camera& camera) {
        if (!found && camera.Owner().Tag() == "MainCamera") found = &camera;
    });
    return found;
}

void Camera::SetBackgroundColor(Color value) {
    background = value;
    // A Depth camera stays as it is and only remembers the colour.
    if (clear == ClearMode::Sky) clear = ClearMode::Color;
}

Rect Camera::PixelRect() const {
    return {Viewport().min * Screen::Size(), Viewport().max * Screen::Size()};
}

Vec2 Camera::HalfExtent() const {
    // At least one pixel each way, so that an empty viewport does not divide by zero.
    const Vec2 pixels = glm::max(PixelRect().Size(), Vec2{1});
    const float aspect = pixels.x / pixels.y;
    float height = orthographicSize;
    if (!orthographic) {
        height = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 170.0f)) / 2);
        // At an aspect of 0.45 the height grows by 0.5625 / 0.45 = 1.25, and height times aspect
        // gives the same width as at 9:16.
        if (keepWidth && aspect < kDesignAspect) height *= kDesignAspect / aspect;
    }
    return {height * aspect, height};
}

Mat4 Camera::ViewMatrix() const {
    // The conjugate undoes a unit rotation. The view is the inverse of the object's position and
    // rotation; its scale is left out.
    const Quat back = glm::conjugate(Owner().Rotation());
    return ComposeMatrix(back * -Owner().Position(), back, Vec3{1});
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent();
    if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    // In perspective half.y is the tangent of half the angle, so the arctangent, doubled, gives
    // back the full angle, with any widening for narrow screens included.
    return glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec3 seen = ViewMatrix() * Vec4(point, 1);
    // Keeps the divisor away from zero for points level with the camera. The sign survives, so a
    // point behind the camera comes out mirrored, with a negative z.
    const float spread = orthographic ? 1 : std::copysign(std::max(std::abs(seen.z), 1e-4f), seen.z);
    return {Vec2(seen) / (HalfExtent() * spread) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 inViewport = WorldToViewportPoint(point);
    const Rect area = PixelRect();
    return {area.min + Vec2(inViewport) * area.Size(), inViewport.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    // A viewport x of 0.75 becomes 0.5, halfway from the centre to the right edge. In perspective
    // that offset grows with the distance z.
    const Vec2 across = (Vec2(point) * 2.0f - 1.0f) * HalfExtent() * (orthographic ? 1 : point.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, point.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect area = PixelRect();
    return ViewportToWorldPoint({(Vec2(point) - area.min) / glm::max(area.Size(), Vec2{1}), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Going through two depths serves both projections: orthographic rays come out parallel,
    // perspective ones spread.
    const Vec3 start = ScreenToWorldPoint({point, nearClip});
    return {start, Normalized(ScreenToWorldPoint({point, farClip}) - start)};
}

void Camera::Describe(Fields& fields) {
    fields("fieldOfView", fieldOfView);
    fields("keepWidth", keepWidth);
    fields("orthographic", orthographic);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("depth", depth);
    fields("clear", clear);
    fields("background", background);
    fields("studio", studio);
    fields("viewport", viewport);

    // A copy takes the mask as a number; content names the layers.
    auto mask = static_cast<int>(cullingMask);
    fields("cullingMask", mask);
    cullingMask = static_cast<LayerMask>(mask);
    // The names are only read, never written; the number above already carries the mask.
    if (!fields.IsReading()) return;
    std::vector<std::string> shown, hidden;
    fields("layers", shown);
    fields("hiddenLayers", hidden);
    if (fields.Has("layers")) cullingMask = MaskOfAll(shown);
    // Hidden layers are taken away last, so a layer named in both lists is not drawn.
    cullingMask &= ~MaskOfAll(hidden);
    if (farClip <= nearClip) fields.Fail("farClip must lie beyond nearClip");
}

}  // namespace kerbside
