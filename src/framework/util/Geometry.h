#pragma once

#include "engine/core/Math.h"

namespace kerbside {

class Camera;
class GameObject;

namespace MathfExt {

float GetRightTriangleHypotenuseLength(float a, float b);

}  // namespace MathfExt

namespace BezierExt {

/// A point of the quadratic curve. A ratio outside 0 to 1 is logged.
Vec3 InterpVector3(Vec3 start, Vec3 end, Vec3 control, float ratio);

}  // namespace BezierExt

namespace Coordinate {

/// Where `src` is, in the local space of `target`.
Vec3 GetRelativeCoord(const GameObject& src, const GameObject& target);

}  // namespace Coordinate

/// Rectangles that only touch count as intersecting.
namespace RectExt {

bool Intersects(const Rect& source, const Rect& rect);
/// The common part, or the zero rectangle.
Rect Intersect(const Rect& a, const Rect& b);
bool Intersect(const Rect& a, const Rect& b, Rect& common);

}  // namespace RectExt

namespace Vector3Ext {

/// Where on the canvas, from its middle, the camera shows a point of the world.
Vec3 ToUGUIPos(Vec3 worldPos, const Camera& camera);

inline Vec3 ZeroZAxis(Vec3 v) {
    return {v.x, v.y, 0};
}
inline Vec3 MultiplyVector3(Vec3 a, Vec3 b) {
    return a * b;
}
inline Vec3 Divide(Vec3 v, float divisor) {
    return v / divisor;
}

}  // namespace Vector3Ext
}  // namespace kerbside
