/*
 * Holds the settings and velocity of a body, which PhysicsWorld reads before each step. The world
 * lists it while it is enabled and not kinematic.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace kerbside {

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool value) {
    kinematic = value;
    if (kinematic) velocity = angularVelocity = Vec3{0};
    // Joins or leaves the simulation at once; a body that is off waits for OnEnabled.
    if (IsRunning()) kinematic ? OnDisabled() : OnEnabled();
}

void RigidBody::AddExplosionForce(float force, Vec3 origin, float radius) {
    const Vec3 away = Owner().Position() - origin;
    // Falls off evenly: at distance 4 of radius 10 the share is 0.6. Without a radius the force is
    // full everywhere.
    const float share = radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1;
    AddImpulse(Normalized(away) * force * share * Time::kPhysicsStep);
}

void RigidBody::Describe(Fields& fields) {
    fields("kinematic", kinematic);
    fields("mass", mass);
    fields("friction", friction);
    fields("drag", drag);
    fields("angularDrag", angularDrag);
    fields("useGravity", useGravity);
    fields("freezePosition", freezePosition);
    fields("freezeRotation", freezeRotation);
    fields("continuous", continuous);
    fields("collidesWith", collidesWith);
    // AddImpulse divides by the mass.
    if (mass <= 0) fields.Fail("a body's mass must be above 0");
}

void RigidBody::OnEnabled() {
    if (!kinematic) Global<PhysicsWorld>().Add(*this);
}

void RigidBody::OnDisabled() {
    Global<PhysicsWorld>().Remove(*this);
}

KERBSIDE_COMPONENT(RigidBody);

}  // namespace kerbside
