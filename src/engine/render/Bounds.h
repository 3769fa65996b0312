#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"

namespace kerbside {

/// A box along the axes. It starts out empty.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Centre() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box round this one after it was moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

/// The space that a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// Errs on the side of true near the corners.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

}  // namespace kerbside
