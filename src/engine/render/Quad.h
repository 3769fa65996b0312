#pragma once

#include <array>

#include "engine/core/Math.h"

namespace kerbside {

/// A flat piece of a texture, such as a particle or a stretch of a line.
struct Quad {
    struct Corner {
        Vec3 position{0};  // In the world; under a canvas, that is canvas units.
        Vec2 uv{0};
        Color color;
    };
    std::array<Corner, 4> corners;  // Bottom left, top left, top right, bottom right.
};

}  // namespace kerbside
