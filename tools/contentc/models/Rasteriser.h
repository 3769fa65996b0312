#pragma once

#include <optional>

#include "contentc/interface/Bitmap.h"
#include "engine/render/Mesh.h"

namespace kerbside::content {

/// How a mesh is photographed. Angles are in degrees.
struct Shot {
    int width = 160, height = 160;
    float yaw = -30, pitch = 25, fov = 25;
    /// Without a place for the camera, the mesh is framed to fit.
    std::optional<Vec3> eye;
    float zoom = 1;
    float outline = 3;  // Pixels.
    Color ink = Color::FromHex(0x27324d);
    Color background{0, 0, 0, 0};
};

/// Draws a mesh with smooth edges, in the game's daylight, with the sun over the viewer's left shoulder.
Bitmap Photograph(const Mesh& mesh, const Shot& shot);

}  // namespace kerbside::content
