#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, one unit a metre. Angles are in degrees.
// glm leaves its types uninitialised: write `Vec3 offset{0};` and `Quat turn = kNoRotation;`.

namespace kerbside {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromHex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The one way from a real number to an int: toward zero, saturating, and 0 for NaN.
int ToInt(double value);
/// To the nearest int, a half to the even one; otherwise as ToInt.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int SaturatingAdd(int a, int b) {
    return ToInt(static_cast<double>(a) + b);
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// Wraps into [0, length).
float Wrap(float value, float length);
/// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

/// Blends without clamping t, so that easing curves can overshoot.
template <class T>
T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
inline Color Mix(const Color& from, const Color& to, float t) {
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}
inline Quat Mix(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}
/// Blends with t clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

inline float Distance(Vec3 a, Vec3 b) {
    return glm::distance(a, b);
}
/// The direction of v, or zero if it has none.
Vec3 Normalized(Vec3 v);
/// v without its height.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns about z, then x, then y. A positive x looks down and a positive y to the right.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that points z along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace kerbside
