/*
 * Builds a box mesh with four vertices of its own per face, so that each face keeps a flat normal.
 */
#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace kerbside {

/// A box round the origin, for tests that need something to draw.
inline std::shared_ptr<const Mesh> BoxMesh(Vec3 size, Color color = {}, Glow glow = Glow::None) {
    auto mesh = std::make_shared<Mesh>();
    for (int face = 0; face < 6; ++face) {
        Vec3 normal{0}, u{0};
        normal[face % 3] = face < 3 ? 1 : -1;
        u[(face + 1) % 3] = 1;
        // Since u x v is the normal, the corners run counter-clockwise seen from outside: face 0
        // has +x, +y, +z, and face 3 has -x, +y, -z.
        const Vec3 v = glm::cross(normal, u);
        for (const Vec3 corner : {-u - v, u - v, u + v, v - u}) {
            mesh->AddVertex({(normal + corner) * size / 2.0f, normal, color, glow});
        }
        const uint32_t first = 4 * face;
        mesh->AddTriangle(first, first + 1, first + 2);
        mesh->AddTriangle(first, first + 2, first + 3);
    }
    return mesh;
}

}  // namespace kerbside
