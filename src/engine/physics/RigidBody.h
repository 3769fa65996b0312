#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

struct Motion;

/// Lets its object fall and tumble, with the shape of the object's first collider; if that is off or a trigger, it
/// passes through everything. Moving or turning the object by hand takes the body along.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    /// A kinematic body is moved only by hand, and has no velocity.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);

    void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }
    /// One step's push away from a point, fading to nothing at `radius`.
    void AddExplosionForce(float force, Vec3 origin, float radius);

    void Describe(Fields& fields) override;

    Vec3 velocity{0};
    Vec3 angularVelocity{0};  // Radians a second, about world axes.
    float mass = 1;
    float friction = 0.8f;
    float drag = 0, angularDrag = 0.3f;  // The share of the speed that is lost in a second.
    bool useGravity = true;
    bool freezePosition = false, freezeRotation = false;
    bool continuous = false;                // Sweeps its path, so that it cannot pass through a thin floor.
    std::vector<std::string> collidesWith;  // Layer names; none means all.

private:
    friend class PhysicsWorld;

    void OnEnabled() override;
    void OnDisabled() override;

    bool kinematic = false;
    std::unique_ptr<Motion> motion;  // While it is simulated.
};

}  // namespace kerbside
