#include "engine/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace kerbside {
namespace {

constexpr float kTallestReceiver = 14;  // Metres above the ground at which roofs still take shadows.
constexpr float kCasterDistance = 60;   // How far towards the sun things still cast into the view.
constexpr float kLowestSun = 0.1f;      // The sine of the elevation below which there are no shadows.

LightSettings StudioLight(const Camera& camera) {
    return {.ambientStrength = 1.15f,
            .sunElevation = 35,
            .sunHeading = camera.Owner().EulerAngles().y + 30,
            .shadowStrength = 0,
            .fogStart = camera.FarClip(),
            .fogEnd = 2 * camera.FarClip()};
}

/// A few times the distance to the ground in the middle of the view, so that close views get sharp shadows.
float ShadowReach(const Camera& camera, float groundLevel) {
    const float height = std::abs(camera.Owner().Position().y - groundLevel);
    const float focus = height / std::max(-camera.Owner().Forward().y, 0.35f);
    return std::min(std::clamp(2.6f * focus, 40.0f, 240.0f), camera.FarClip());
}

/// The box, in the light's space, round what the camera sees between the ground and the roofs.
Bounds SeenGround(const Camera& camera, const Mat4& worldToLight, float groundLevel, float reach) {
    constexpr int kSteps = 16;
    const float bottom = groundLevel - 1, top = groundLevel + kTallestReceiver;
    Bounds seen;
    for (int step = 0; step <= kSteps; ++step) {
        for (const float side : {0.0f, 1.0f}) {
            const Vec2 edge{side, static_cast<float>(step) / kSteps};
            const Vec3 near = camera.ViewportToWorldPoint({edge, 0}), far = camera.ViewportToWorldPoint({edge, reach});
            const auto atHeight = [&](float y) { return Lerp(near, far, (near.y - y) / (near.y - far.y)); };
            const bool descends = far.y < near.y && near.y > bottom;
            seen.Include(worldToLight * Vec4(descends ? atHeight(top) : near, 1));
            seen.Include(worldToLight * Vec4(descends ? atHeight(bottom) : far, 1));
        }
    }
    return seen;
}

ShadowVolume FitShadowVolume(const Camera& camera, const LightSettings& light, Vec2 lastSize) {
    const Mat4 worldToLight = glm::mat4_cast(glm::conjugate(LookRotation(light.SunDirection())));
    const float reach = ShadowReach(camera, light.groundLevel);
    const Bounds seen = SeenGround(camera, worldToLight, light.groundLevel, reach);

    const Vec2 needed = Vec2(seen.Size()) + 1.0f;
    Vec2 size = lastSize;
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] < needed[axis] || size[axis] > 1.4f * needed[axis]) size[axis] = 1.12f * needed[axis];
    }
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec2 texel = size / Vec2(ShadowVolume::kTexels);
    const Vec2 low = glm::round((Vec2(seen.Centre()) - size / 2.0f) / texel) * texel, high = low + size;
    const Mat4 projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, seen.min.z - kCasterDistance, seen.max.z + 1);
    return {projection * worldToLight, size, reach};
}

}  // namespace

View::View(const Camera& camera, Vec2 lastShadowSize)
    : eye(camera.Owner().Position()),
      forward(camera.Owner().Forward()),
      rotation(camera.Owner().Rotation()),
      orthographic(camera.IsOrthographic()),
      worldToClip(camera.ProjectionMatrix() * camera.ViewMatrix()),
      frustum(worldToClip),
      light(camera.IsStudio() ? StudioLight(camera) : Lighting::Current()),
      sunDirection(light.SunDirection()) {
    // The fog keeps back from a camera high above the ground, or a view of the whole town would be all haze.
    light.fogStart += std::min(std::abs(eye.y - light.groundLevel), (light.fogEnd - light.fogStart) / 2);

    if (light.shadowStrength <= 0 || light.sunStrength <= 0 || -sunDirection.y < kLowestSun) return;
    shadow = FitShadowVolume(camera, light, lastShadowSize);
    shadowFrustum.emplace(shadow->worldToClip);
}

bool View::SeesShadowOf(const Bounds& box) const {
    if (!shadow || !shadowFrustum->Touches(box)) return false;
    const float drop = std::max(box.max.y - light.groundLevel, 0.0f) + 1;
    const Vec3 fall = sunDirection * (drop / -sunDirection.y);
    Bounds swept = box;
    swept.Include(box.min + fall);
    swept.Include(box.max + fall);
    const float nearest = glm::dot(swept.Centre() - eye, forward) - glm::dot(swept.Size(), glm::abs(forward)) / 2;
    return nearest < shadow->reach && Sees(swept);
}

}  // namespace kerbside
