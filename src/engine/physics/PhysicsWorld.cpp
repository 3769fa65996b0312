/*
 * Steps a Bullet world and carries poses and velocities between it and the game's objects. Step
 * first brings the obstacles and then the bodies up to date, advances the world once and copies
 * the velocities back. ShowBodies later sets each object between its body's last two poses. A pose
 * that differs from the one last shown counts as a move by hand, and both paths pass it on to the
 * body before anything else. Bullet holds bare pointers, so what it was given is taken out of its
 * world before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace kerbside {
namespace {

// All bits set. Bullet asks both sides of a pair, so against an obstacle the body's own mask
// decides.
constexpr int kEverything = -1;

int FilterOf(LayerMask layers) {
    return static_cast<int>(layers);
}

int LayersHitBy(const RigidBody& body) {
    // An empty list of names means every layer, otherwise the mask grows from nothing.
    LayerMask mask = body.collidesWith.empty() ? kAllLayers : 0;
    for (const std::string& name : body.collidesWith) mask |= MaskOf(name);
    return FilterOf(mask);
}

// The collider of such an object already takes part as the body's shape, and as an obstacle too it
// would collide with its own body. A kinematic body's collider does remain an obstacle.
bool IsSimulated(const GameObject& object) {
    const RigidBody* body = object.GetComponent<RigidBody>();
    return body && body->IsRunning() && !body->IsKinematic();
}

}  // namespace

struct PhysicsWorld::Simulation {
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        // Sizes of memory set aside, not limits: when a pool is full, Bullet allocates from the
        // heap.
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
        return info;
    }

    // Spares Bullet the bounds of sleeping objects at each step. UpdateObstacle must therefore
    // renew them itself after a move.
    Simulation() { world.setForceUpdateAllAabbs(false); }

    // The world points to the members above it, so they must be made before it and destroyed after
    // it.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::shared_ptr<btConvexShape> noShape = std::make_shared<btSphereShape>(0.5f);  // For a body without a collider.
};

void Solid::Measure() {
    const GameObject& object = collider.Owner();
    constexpr float kSmallestScale = 1e-3f;
    // Bullet's poses have no scale, so it goes into the shape. Mirrored or flattened objects count
    // as positive and not quite flat.
    const Vec3 worldScale = glm::max(glm::abs(object.WorldScale()), kSmallestScale);
    // Moving and turning keep the shape; only a new scale or a dropped shape costs a rebuild.
    if (!shape || Distance(worldScale, scale) > 1e-5f) {
        scale = worldScale;
        shape = collider.MakeShape(scale);
    }
    pose = ToBullet(object.TransformPoint(collider.Center()), object.Rotation());
    shape->getAabb(pose, low, high);
    stale = false;
}

PhysicsWorld::PhysicsWorld() {
    Scene::Get().On(Phase::AfterPhysicsStep).Add(this, &PhysicsWorld::Step);
    Scene::Get().On(Phase::Bodies).Add(this, &PhysicsWorld::ShowBodies);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Solid& solid) {
    if (solid.serial == 0) solid.serial = ++lastSerial;
    // Kept for Remove, as the object may have changed its layer by then.
    solid.layer = solid.collider.Owner().Layer();
    layers[solid.layer].push_back(&solid);
}

void PhysicsWorld::Remove(Solid& solid) {
    if (solid.layer >= 0) std::erase(layers[std::exchange(solid.layer, -1)], &solid);
    RemoveObstacle(solid);
}

void PhysicsWorld::Add(RigidBody& body) {
    // Turning kinematic off for a running body adds it even if it was listed, and a second entry
    // would prepare and show it twice.
    if (std::find(bodies.begin(), bodies.end(), &body) == bodies.end()) bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    std::erase(bodies, &body);
    if (body.motion) simulation->world.removeRigidBody(body.motion->body.get());
    body.motion.reset();
}

void PhysicsWorld::RemoveObstacle(Solid& solid) {
    if (solid.obstacle) simulation->world.removeCollisionObject(solid.obstacle.get());
    solid.obstacle.reset();
}

void PhysicsWorld::UpdateObstacle(Solid& solid) {
    if (solid.collider.IsTrigger() || IsSimulated(solid.collider.Owner())) return RemoveObstacle(solid);
    solid.Update();
    // Bullet still points to the old shape, which obstacleShape keeps alive until the obstacle is
    // out of the world.
    if (solid.obstacleShape != solid.shape) RemoveObstacle(solid);
    if (!solid.obstacle) {
        solid.obstacleShape = solid.shape;
        solid.obstacle = std::make_unique<btCollisionObject>();
        solid.obstacle->setCollisionShape(solid.shape.get());
        solid.obstacle->setWorldTransform(solid.pose);
        solid.obstacle->setFriction(1);
        solid.obstacle->forceActivationState(ISLAND_SLEEPING);  // Two obstacles are never tested against each other.
        simulation->world.addCollisionObject(solid.obstacle.get(), FilterOf(MaskOf(solid.layer)), kEverything);
    } else if (!(solid.obstacle->getWorldTransform() == solid.pose)) {
        solid.obstacle->setWorldTransform(solid.pose);
        simulation->world.updateSingleAabb(solid.obstacle.get());
    }
}

void PhysicsWorld::FollowMoveByHand(RigidBody& body) {
    Motion& motion = *body.motion;
    const GameObject& object = body.Owner();
    const bool moved = object.Position() != motion.shownPosition, turned = object.Rotation() != motion.shownRotation;
    if (!moved && !turned) return;
    const btTransform& now = motion.body->getWorldTransform();
    const Quat spin = FromBullet(now.getRotation());
    // Whatever was not changed by hand comes from the simulation, not from the blended pose on
    // show, so a turn loses no progress of the fall. The body's origin is its centre of mass,
    // hence the offset: an object moved to (5, 0, 0) with an offset of (0, 1, 0) puts the body at
    // (5, 1, 0).
    const Vec3 origin = moved ? object.Position() : FromBullet(now.getOrigin()) - spin * motion.offset;
    const Quat rotation = turned ? object.Rotation() : spin;
    // The start of the blend moves as well, or ShowBodies would slide the object over from its old
    // place.
    motion.before = ToBullet(origin + rotation * motion.offset, rotation);
    motion.body->setCenterOfMassTransform(motion.before);
    motion.shownPosition = object.Position();
    motion.shownRotation = object.Rotation();
}

void PhysicsWorld::Prepare(RigidBody& body) {
    const GameObject& object = body.Owner();
    const Collider* collider = object.GetComponent<Collider>();
    // Needed even for a collider that is off, because its shape still gives the body its inertia.
    if (collider) collider->solid->Update();
    const std::shared_ptr<btConvexShape>& shape = collider ? collider->solid->shape : simulation->noShape;
    // A mask of 0 lets the body fall through everything.
    const int mask = collider && collider->IsRunning() && !collider->IsTrigger() ? LayersHitBy(body) : 0;

    if (!body.motion) {
        body.motion = std::make_unique<Motion>();
        body.motion->body = std::make_unique<btRigidBody>(body.mass, nullptr, shape.get());
        // A sleeping body would ignore the velocities and gravity that are set below at each step.
        body.motion->body->setActivationState(DISABLE_DEACTIVATION);
        // Keeps the world from putting in its own gravity when the body is added.
        body.motion->body->setFlags(BT_DISABLE_WORLD_GRAVITY);
        // Equal to no pose, so that the body is put where its object is.
        body.motion->shownPosition.x = body.motion->shownRotation.x = std::numeric_limits<float>::quiet_NaN();
    }
    Motion& motion = *body.motion;
    btRigidBody& simulated = *motion.body;
    motion.offset = collider ? collider->Center() * object.WorldScale() : Vec3{0};
    // Needs the new offset, and must come before the body is added, as Bullet takes its bounds
    // from the pose at that moment.
    FollowMoveByHand(body);
    // Bullet reads the mask when a body is added, so a change means taking it out and adding it
    // again. At first there is no shape, and nothing to take out.
    if (motion.shape != shape || motion.mask != mask) {
        if (motion.shape) simulation->world.removeRigidBody(&simulated);
        motion.shape = shape;
        motion.mask = mask;
        btVector3 inertia;
        shape->calculateLocalInertia(body.mass, inertia);
        simulated.setCollisionShape(shape.get());
        simulated.setMassProps(body.mass, inertia);
        simulated.updateInertiaTensor();
        simulation->world.addRigidBody(&simulated, FilterOf(MaskOf(object.Layer())), mask);
    }

    // Factors of 0 or 1. They clear the velocity too, and Step copies the zero back to the
    // component.
    const Vec3 slides{body.freezePosition ? 0.0f : 1.0f}, turns{body.freezeRotation ? 0.0f : 1.0f};
    constexpr float kSweptRadius = 0.05f, kSweptAbove = 0.2f;
    simulated.setLinearFactor(ToBullet(slides));
    simulated.setAngularFactor(ToBullet(turns));
    simulated.setLinearVelocity(ToBullet(body.velocity * slides));
    simulated.setAngularVelocity(ToBullet(body.angularVelocity * turns));
    simulated.setGravity(ToBullet(body.useGravity ? physics::kGravity : Vec3{0}));
    simulated.setFriction(body.friction);
    simulated.setDamping(body.drag, body.angularDrag);
    simulated.setCcdSweptSphereRadius(kSweptRadius);
    // Bullet sweeps only when a step moves the body further than this, and 0 turns the sweep off.
    simulated.setCcdMotionThreshold(body.continuous ? kSweptAbove : 0);
    motion.before = simulated.getWorldTransform();
}

void PhysicsWorld::Step() {
    // Obstacles may fall behind meanwhile, as the next step with a body updates them first.
    if (bodies.empty()) return;
    if (!simulation) simulation = std::make_unique<Simulation>();
    for (const auto& layer : layers) {
        for (Solid* solid : layer) UpdateObstacle(*solid);
    }
    for (RigidBody* body : bodies) Prepare(*body);
    // With 0 substeps Bullet takes one step of exactly this length and leaves the blending to
    // ShowBodies.
    simulation->world.stepSimulation(Time::kPhysicsStep, 0);
    for (RigidBody* body : bodies) {
        body->velocity = FromBullet(body->motion->body->getLinearVelocity());
        body->angularVelocity = FromBullet(body->motion->body->getAngularVelocity());
    }
}

void PhysicsWorld::ShowBodies() {
    // The share of the way from the pose before the step to the one after: 0.25 between x = 2 and
    // x = 4 shows 2.5.
    const float t = Clamp01(Time::StepFraction());
    for (RigidBody* body : bodies) {
        // A body added since the last step has not been prepared yet.
        if (!body->motion) continue;
        FollowMoveByHand(*body);
        Motion& motion = *body->motion;
        GameObject& object = body->Owner();
        const btTransform& now = motion.body->getWorldTransform();
        const Quat rotation = Mix(FromBullet(motion.before.getRotation()), FromBullet(now.getRotation()), t);
        object.SetRotation(rotation);
        object.SetPosition(FromBullet(motion.before.getOrigin().lerp(now.getOrigin(), t)) - rotation * motion.offset);
        // Read back, because the comparison is exact and a rounding in the object would look like
        // a move by hand.
        motion.shownPosition = object.Position();
        motion.shownRotation = object.Rotation();
    }
}

}  // namespace kerbside
