#pragma once

#include <optional>

#include "engine/render/Bounds.h"
#include "engine/render/Lighting.h"

namespace kerbside {

class Camera;

/// The box of sunlight for which shadows are drawn.
struct ShadowVolume {
    static constexpr int kTexels = 1536;  // Along each side of the shadow map.

    Mat4 worldToClip;
    Vec2 size;    // In metres, across the light.
    float reach;  // Shadows have faded out at this distance in front of the camera.
};

/// One camera's sight of the scene in one frame.
struct View {
    /// The shadow volume keeps `lastShadowSize` for as long as that fits, so that the edges of shadows stand still.
    View(const Camera& camera, Vec2 lastShadowSize);

    /// The direction in which the camera sees a point; not of length 1.
    Vec3 AwayFromEye(Vec3 point) const { return orthographic ? forward : point - eye; }
    bool Sees(const Bounds& box) const { return frustum.Touches(box); }
    bool SeesShadowOf(const Bounds& box) const;

    Vec3 eye, forward;
    Quat rotation;
    bool orthographic;
    Mat4 worldToClip;
    Frustum frustum;
    LightSettings light;
    Vec3 sunDirection;
    std::optional<ShadowVolume> shadow;

private:
    std::optional<Frustum> shadowFrustum;
};

}  // namespace kerbside
