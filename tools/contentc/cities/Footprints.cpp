/*
 * Thins out a list of turned rectangles so that no kept one overlaps an earlier kept one or a
 * taken one. Each record becomes a centre, half sizes and two unit axes, and pairs are compared by
 * the separating axis test. The choice is greedy in list order: an early item can push out a later
 * one, but not the reverse.
 */
#include "contentc/cities/Footprints.h"

namespace kerbside::content {
namespace {

/// A turned rectangle on the ground.
struct Footprint {
    Footprint(const Value& value, Where where) {
        const auto field = [&](std::string_view name) -> const Value& {
            const Value* found = value.IfRecord() ? Find(*value.IfRecord(), name) : nullptr;
            if (!found) Fail(where, "a footprint is a record with at, yaw and size");
            return *found;
        };
        const auto at = field("at").As<Vec3>(where, "at");
        const float yaw = glm::radians(field("yaw").As<float>(where, "yaw"));
        centre = {at.x, at.z};
        half = field("size").As<Vec2>(where, "size") / 2.0f;
        axes[0] = {std::cos(yaw), -std::sin(yaw)};
        axes[1] = {std::sin(yaw), std::cos(yaw)};
    }

    // Half the length of the rectangle's shadow on a unit axis.
    float ReachAlong(Vec2 axis) const {
        return half.x * std::abs(glm::dot(axes[0], axis)) + half.y * std::abs(glm::dot(axes[1], axis));
    }
    bool Overlaps(const Footprint& other) const {
        // Two rectangles are apart exactly when their shadows leave a gap along one of these four
        // edge directions.
        for (Vec2 axis : {axes[0], axes[1], other.axes[0], other.axes[1]}) {
            // Touching counts as apart: unturned squares of side 4 at x 0 and x 4 have distance 4
            // and reaches 2 + 2.
            if (std::abs(glm::dot(other.centre - centre, axis)) >= ReachAlong(axis) + other.ReachAlong(axis))
                return false;
        }
        return true;
    }

    Vec2 centre{0}, half{0};
    Vec2 axes[2];
};

}  // namespace

List KeepClear(const List& wanted, const List& taken, Where where) {
    std::vector<Footprint> occupied;
    for (const Value& value : taken) occupied.emplace_back(value, where);
    List kept;
    for (const Value& value : wanted) {
        const Footprint footprint(value, where);
        if (std::any_of(occupied.rbegin(), occupied.rend(), [&](const auto& each) { return each.Overlaps(footprint); }))
            continue;
        occupied.push_back(footprint);
        kept.push_back(value);
    }
    return kept;
}

}  // namespace kerbside::content
