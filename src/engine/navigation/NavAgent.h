#pragma once

#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Walks its object over the scene's NavSurface while it is enabled; without a surface, in straight lines.
///
/// Enabling it, or moving its object by hand, puts the object on the nearest point of the surface. Disabling it
/// forgets the destination. Agents edge away from each other in passing, but never so that one cannot arrive.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// The reachable point nearest to the one that was asked for, where the agent will stop exactly. The agent's own
    /// position when it has nowhere to go.
    Vec3 Destination() const;
    /// Asking again for the same point costs nothing. While disabled, it is kept until the agent is enabled.
    void SetDestination(Vec3 point);
    Vec3 Velocity() const { return velocity; }

    void Describe(Fields& fields) override;

    float speed = 3.5f;        // The setting, in metres a second; not the present velocity.
    float acceleration = 40;   // Metres a second squared.
    float angularSpeed = 720;  // Degrees a second; 0 leaves the rotation alone.
    float radius = 0.4f;       // The room that it likes to have.
    float height = 2;          // Agents further apart in height than this ignore each other.

private:
    friend class Crowd;
    class Route;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Catches up with a new surface, or with a move that someone else made.
    void Settle();
    void Plan();
    bool IsWalking() const { return wanted && placed != destination; }
    void Walk(float seconds, Vec3 nudge);

    std::unique_ptr<Route> route;
    std::optional<Vec3> wanted;
    Vec3 destination{0};
    Vec3 placed{0};  // Where the agent last put its object.
    Vec3 velocity{0};
    float pace = 0;
    bool isPlaced = false, inCrowd = false;
};

}  // namespace kerbside
