/*
 * Stateless helpers for numbers, vectors and rotations that settle the awkward cases, such as NaN,
 * vectors without a direction and rounding at the edge of a range, so that callers get a usable
 * value. Rotations treat the matrix columns as the x, y and z axes, with z forward.
 */
#include "engine/core/Math.h"

#include <limits>

namespace kerbside {

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, because casting a value out of range is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Wrap(float value, float length) {
    // Floor, unlike truncation, handles negatives: -30 in 360 gives -30 + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, which becomes 0, as does NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float delta = Wrap(to - from, 360);
    // From 10 to 350 wraps to 340 and becomes -20; from 350 to 10 gives 20.
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With a step of 0 or more, equal rotations return here and never divide by an angle of 0.
    return angle <= maxDegrees ? to : Mix(from, to, maxDegrees / angle);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3{0};
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate for nearly parallel ones, where acos would not.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float AngleBetween(Quat a, Quat b) {
    // q and -q are the same rotation, hence the abs. Rounding can push the dot product above 1,
    // where acos gives NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{0} ? kNoRotation : glm::angleAxis(glm::radians(degrees), direction);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The horizontal length of the forward axis; near 0 its heading can no longer be read from it.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // Looking straight up or down, y and z turn about the same axis.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Rounding must not turn an angle of 0 into 359.9999.
    const auto readable = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Wrap(angle, 360); };
    const Vec3 degrees = glm::degrees(radians);
    return {readable(degrees.x), readable(degrees.y), readable(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero. Near the vertical kUp would fail too, so a horizontal
    // axis stands in: looking straight up, the top of the view points to -z.
    if (x == Vec3{0}) x = Normalized(glm::cross(std::abs(z.y) > 0.9f ? kForward * -z.y : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace kerbside
