#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

// The physics folder's own header: nothing outside it sees Bullet.

namespace kerbside {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// A collider's shape at its place in the world.
struct Solid {
    explicit Solid(Collider& of) : collider(of) {}

    void Update() {
        if (stale) Measure();
    }
    void Measure();

    Collider& collider;
    uint64_t serial = 0;  // Orders the answers to queries.
    int layer = -1;       // The list that it is in, if any.
    bool stale = true;
    std::shared_ptr<btConvexShape> shape;
    Vec3 scale{0};
    btTransform pose;
    btVector3 low, high;

    /// What rigid bodies bump into, unless the collider is a trigger or a body's own.
    std::unique_ptr<btCollisionObject> obstacle;
    std::shared_ptr<btConvexShape> obstacleShape;
};

/// A rigid body while it is simulated.
struct Motion {
    std::shared_ptr<btConvexShape> shape;
    std::unique_ptr<btRigidBody> body;
    int mask = 0;
    Vec3 offset{0};  // From the object's origin to the centre of mass, unturned.
    btTransform before;
    // What the object was last set to; any difference is a move by hand.
    Vec3 shownPosition{0};
    Quat shownRotation = kNoRotation;
};

/// Keeps the running colliders by layer, and steps the rigid bodies while there are any.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Solid& solid);
    void Remove(Solid& solid);
    const std::vector<Solid*>& OnLayer(int layer) const { return layers[layer]; }

    void Add(RigidBody& body);
    void Remove(RigidBody& body);

private:
    struct Simulation;

    void Step();
    void ShowBodies();
    void UpdateObstacle(Solid& solid);
    void RemoveObstacle(Solid& solid);
    void Prepare(RigidBody& body);
    static void FollowMoveByHand(RigidBody& body);

    std::array<std::vector<Solid*>, 32> layers;
    uint64_t lastSerial = 0;
    std::vector<RigidBody*> bodies;  // Running and not kinematic.
    std::unique_ptr<Simulation> simulation;
};

}  // namespace kerbside
