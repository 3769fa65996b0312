/*
 * Does small sums on triangles, curves, rectangles and points. Nothing here keeps state, and input
 * out of range is logged but still computed.
 */
#include "framework/util/Geometry.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace kerbside {

float MathfExt::GetRightTriangleHypotenuseLength(float a, float b) {
    if (a <= 0 || b <= 0) log::Error("error input of cathethus");
    return std::sqrt(a * a + b * b);
}

Vec3 BezierExt::InterpVector3(Vec3 start, Vec3 end, Vec3 control, float ratio) {
    if (ratio < 0 || ratio > 1) log::Error("error, ratio should between [0,1]");
    const float rest = 1 - ratio;
    // The three weights add up to 1: a ratio of 0.5 gives 0.25 of the start, 0.5 of the control
    // point and 0.25 of the end.
    return rest * rest * start + 2 * ratio * rest * control + ratio * ratio * end;
}

Vec3 Coordinate::GetRelativeCoord(const GameObject& src, const GameObject& target) {
    return target.InverseTransformPoint(src.Position());
}

bool RectExt::Intersects(const Rect& source, const Rect& rect) {
    return source.min.x <= rect.max.x && source.max.x >= rect.min.x && source.min.y <= rect.max.y &&
           source.max.y >= rect.min.y;
}

Rect RectExt::Intersect(const Rect& a, const Rect& b) {
    return Intersects(a, b) ? Rect{glm::max(a.min, b.min), glm::min(a.max, b.max)} : Rect{};
}

bool RectExt::Intersect(const Rect& a, const Rect& b, Rect& common) {
    // Taken before `common` is written, so `common` may be the same object as `a` or `b`. The
    // answer also tells a touch at the origin from a miss, as both give a zero rectangle.
    const bool intersects = Intersects(a, b);
    common = Intersect(a, b);
    return intersects;
}

Vec3 Vector3Ext::ToUGUIPos(Vec3 worldPos, const Camera& camera) {
    return {Canvas::WorldToCanvas(worldPos, camera), 0};
}

}  // namespace kerbside
