#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

/// What a distance beyond the road's length means.
enum class EndOfRoad { Loop, Reverse, Stop };
constexpr auto EnumNames(EndOfRoad) {
    return std::array{"loop", "reverse", "stop"};
}

struct RoadShape {
    bool closed = true;
    bool curved = true;  // Otherwise straight legs.
};

/// A smooth Bezier curve through points, measured along its length from the first of them. Three points in a line
/// keep it straight at the middle one.
class Road {
public:
    Road() = default;
    explicit Road(std::span<const Vec3> points, RoadShape shape = {});

    bool IsEmpty() const { return samples.empty(); }
    float Length() const { return IsEmpty() ? 0 : samples.back().distance; }

    Vec3 PointAt(float distance, EndOfRoad rule = EndOfRoad::Loop) const;
    Vec3 DirectionAt(float distance, EndOfRoad rule = EndOfRoad::Loop) const;
    /// Faces along the road, upright.
    Quat RotationAt(float distance, EndOfRoad rule = EndOfRoad::Loop) const;
    /// The distance at which the road comes nearest to a point.
    float NearestDistance(Vec3 point) const;
    /// How many of its points, the first not counted, lie at or before a distance.
    int PointsPassedAt(float distance) const;

private:
    struct Sample {
        float distance;
        Vec3 position, direction;
    };

    Sample SampleAt(float distance, EndOfRoad rule) const;

    std::vector<Sample> samples;
    std::vector<float> legEnds;
};

}  // namespace kerbside
