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

    /// `x` and `y` lead from the centre to the right and the top edge.
    static Quad Around(Vec3 centre, Vec3 x, Vec3 y, Rect uv, Color color) {
        return {{{{centre - x - y, uv.min, color},
                  {centre - x + y, {uv.min.x, uv.max.y}, color},
                  {centre + x + y, uv.max, color},
                  {centre + x - y, {uv.max.x, uv.min.y}, color}}}};
    }

    std::array<Corner, 4> corners;  // Bottom left, top left, top right, bottom right.
};

}  // namespace kerbside
