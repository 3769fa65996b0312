/*
 * Turns a path through points into short chords when it is built, and answers questions about it
 * from those samples. Each sample carries the distance run so far, so a position or direction
 * comes from a binary search and a blend of two neighbours, while the nearest distance takes a
 * walk over all chords. The ends of the legs are kept apart, to count the points passed.
 */
#include "engine/navigation/Road.h"

#include <limits>

namespace kerbside {

Road::Road(std::span<const Vec3> points, RoadShape shape) {
    if (points.empty()) return;
    const int count = static_cast<int>(points.size());
    // Index -1 is the last point of a closed road; an open road repeats its end points instead.
    const auto point = [&](int i) { return points[shape.closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto tangent = [&](int i) {
        return Normalized(Normalized(point(i) - point(i - 1)) + Normalized(point(i + 1) - point(i)));
    };
    constexpr float kSampleSpacing = 0.25f;
    constexpr int kMostSamplesPerLeg = 256;

    samples.push_back({0, points[0], shape.curved ? tangent(0) : Normalized(point(1) - point(0))});
    for (int leg = 0; leg < (shape.closed ? count : count - 1); ++leg) {
        const Vec3 a = point(leg), d = point(leg + 1);
        const float reach = Distance(a, d) / 3;
        const Vec3 b = a + (shape.curved ? tangent(leg) : Normalized(d - a)) * reach;
        const Vec3 c = d - (shape.curved ? tangent(leg + 1) : Normalized(d - a)) * reach;
        // A leg of 10 units gets about 40 steps. One of 1 unit is raised to 8, and beyond 64 units
        // the cap makes the steps longer than the spacing.
        const int steps = std::clamp(ToInt(3 * reach / kSampleSpacing), 8, kMostSamplesPerLeg);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // The last two points of de Casteljau's construction: the curve's point lies between
            // them, and the line through them is its tangent.
            const Vec3 early = Mix(Mix(a, b, t), Mix(b, c, t), t), late = Mix(Mix(b, c, t), Mix(c, d, t), t);
            const Vec3 position = Mix(early, late, t);
            samples.push_back(
                {Length() + Distance(samples.back().position, position), position, Normalized(late - early)});
        }
        legEnds.push_back(Length());
    }
}

Road::Sample Road::SampleAt(float distance, EndOfRoad rule) const {
    const float length = Length();
    if (length <= 0) return {0, IsEmpty() ? Vec3{0} : samples[0].position, kForward};
    switch (rule) {
    case EndOfRoad::Loop: distance = Wrap(distance, length); break;
    // With a length of 10, a distance of 13 becomes 10 - |13 - 10| = 7, on the way back.
    case EndOfRoad::Reverse: distance = length - std::abs(Wrap(distance, 2 * length) - length); break;
    case EndOfRoad::Stop: distance = std::clamp(distance, 0.0f, length); break;
    }
    const auto isBefore = [](const Sample& sample, float value) { return sample.distance < value; };
    // The first and last samples are left out of the search, so the result has a neighbour before
    // it and is never end().
    const auto after = std::lower_bound(samples.begin() + 1, samples.end() - 1, distance, isBefore);
    const Sample& before = after[-1];
    const float span = after->distance - before.distance;
    const float t = span > 0 ? (distance - before.distance) / span : 0;
    return {distance, Mix(before.position, after->position, t), Normalized(Mix(before.direction, after->direction, t))};
}

Vec3 Road::PointAt(float distance, EndOfRoad rule) const {
    return SampleAt(distance, rule).position;
}

Vec3 Road::DirectionAt(float distance, EndOfRoad rule) const {
    return SampleAt(distance, rule).direction;
}

Quat Road::RotationAt(float distance, EndOfRoad rule) const {
    return LookRotation(DirectionAt(distance, rule));
}

float Road::NearestDistance(Vec3 point) const {
    float nearest = 0, smallestGap = std::numeric_limits<float>::max();
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample &from = samples[i - 1], &to = samples[i];
        const Vec3 along = to.position - from.position;
        // The lower bound keeps a chord of no length from dividing by zero.
        const float t = Clamp01(glm::dot(point - from.position, along) / std::max(glm::dot(along, along), 1e-12f));
        const float gap = Distance(point, from.position + along * t);
        if (gap >= smallestGap) continue;
        smallestGap = gap;
        nearest = Mix(from.distance, to.distance, t);
    }
    return nearest;
}

int Road::PointsPassedAt(float distance) const {
    // Legs that end at 10 and 25 give 0 at distance 9, 1 at 10 and 2 at 30. A closed road also
    // counts the return to its first point.
    return static_cast<int>(std::upper_bound(legEnds.begin(), legEnds.end(), distance) - legEnds.begin());
}

}  // namespace kerbside
