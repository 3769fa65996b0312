/*
 * Moves boxes by a matrix and tests them against the six planes of a view, so that what lies
 * outside can be left out.
 */
#include "engine/render/Bounds.h"

namespace kerbside {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    const Vec3 half = Size() * 0.5f;
    // Each column is where one axis goes. Absolute values add up the farthest reach, so a unit
    // cube turned by 45 degrees grows to about 1.41 wide.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w in clip space, so w + x >= 0 and w - x >= 0 are its two
        // planes for this axis.
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 centre = box.Centre(), half = box.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the corner farthest along the plane's normal: if even that is behind, the whole
        // box is.
        return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
    });
}

}  // namespace kerbside
