/*
 * Answers overlap and ray queries from PhysicsWorld's layer lists, without its simulation, so no
 * step need have run. ForEachSolid picks the candidates and brings each up to date before it is
 * tested. Overlaps then go through a bounding box check and an exact one, while each ray is cut to
 * a short stretch for Bullet to test. The answers are sorted at the end, because the lists follow
 * the order of enabling.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <bit>

#include "engine/core/Globals.h"
#include "engine/physics/PhysicsWorld.h"

namespace kerbside::physics {
namespace {

/// Calls `visit(Solid&)` for the colliders on the layers until it answers false.
template <class Visitor>
void ForEachSolid(LayerMask layers, Visitor visit) {
    const PhysicsWorld& world = Global<PhysicsWorld>();
    // Clears the lowest set bit each round: a mask of binary 1010 visits layer 1, then layer 3.
    for (; layers != 0; layers &= layers - 1) {
        for (Solid* solid : world.OnLayer(std::countr_zero(layers))) {
            // The pose and bounds may date from before the object's last move, and the visitors
            // read them directly.
            solid->Update();
            if (!visit(*solid)) return;
        }
    }
}

/// Bullet's shapes are a core with a margin round it, and GJK measures between the cores.
bool Touches(const btConvexShape& shape, const btTransform& pose, const Solid& solid) {
    btGjkEpaSolver2::sResults result;
    const btVector3 guess = solid.pose.getOrigin() - pose.getOrigin();
    if (!btGjkEpaSolver2::Distance(&shape, pose, solid.shape.get(), solid.pose, guess, result)) {
        // Distance also answers false when GJK fails, so only the status tells that the cores
        // overlap.
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // A sphere's core is its centre and its margin the radius: radii 0.5 and 1 touch at up to 1.5
    // between the centres.
    return result.distance <= shape.getMargin() + solid.shape->getMargin();
}

enum class Want { Any, All };

std::vector<Collider*> Overlap(const btConvexShape& shape, const btTransform& pose, LayerMask layers, Want want) {
    btVector3 low, high;
    shape.getAabb(pose, low, high);
    std::vector<const Solid*> found;
    ForEachSolid(layers, [&](const Solid& solid) {
        if (TestAabbAgainstAabb2(low, high, solid.low, solid.high) && Touches(shape, pose, solid))
            found.push_back(&solid);
        // For Any, the first find ends the search.
        return want == Want::All || found.empty();
    });
    // The serial is given once, so a collider that is switched off and on keeps its place.
    std::sort(found.begin(), found.end(), [](const Solid* a, const Solid* b) { return a->serial < b->serial; });
    std::vector<Collider*> colliders;
    colliders.reserve(found.size());
    for (const Solid* solid : found) colliders.push_back(&solid->collider);
    return colliders;
}

std::vector<Collider*> InBox(const Box& box, LayerMask layers, Want want) {
    // A flat or negative box still gets a thickness, so that it can touch something.
    const btBoxShape shape(ToBullet(glm::max(glm::abs(box.halfExtents), 1e-4f)));
    return Overlap(shape, ToBullet(box.center, box.rotation), layers, want);
}

std::vector<Collider*> InSphere(Vec3 center, float radius, LayerMask layers, Want want) {
    return Overlap(btSphereShape(radius), ToBullet(center, kNoRotation), layers, want);
}

std::optional<RayHit> Cast(const Ray& ray, float maxDistance, const Solid& solid) {
    // Bullet loses precision on a long ray, so it gets only the stretch that passes the shape.
    const Vec3 middle = FromBullet(solid.low + solid.high) / 2.0f;
    // The radius of a ball round the bounds, with a little to spare. For a unit cube that is 0.866
    // + 0.01.
    const float reach = (solid.high - solid.low).length() / 2 + 0.01f;
    // How far along the ray its closest point to the middle lies, which needs a direction of
    // length 1.
    const float nearest = glm::dot(middle - ray.origin, ray.direction);
    const float start = std::max(nearest - reach, 0.0f), end = std::min(nearest + reach, maxDistance);
    // The first test drops shapes behind the ray or beyond its end, the second those that its line
    // passes by.
    if (start >= end || Distance(ray.At(nearest), middle) > reach) return std::nullopt;

    const btTransform from = ToBullet(ray.At(start), kNoRotation), to = ToBullet(ray.At(end), kNoRotation);
    // Only there because the callback wants an object; the shape and pose are passed on their own.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, solid.shape.get(), solid.pose, result);
    if (!result.hasHit()) return std::nullopt;
    // The fraction is of the short stretch: 0.25 between 8 and 12 is a distance of 9.
    const float distance = Mix(start, end, result.m_closestHitFraction);
    return RayHit{&solid.collider, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance};
}

}  // namespace

std::vector<Collider*> OverlapBox(const Box& box, LayerMask layers) {
    return InBox(box, layers, Want::All);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return InSphere(center, radius, layers, Want::All);
}

bool CheckBox(const Box& box, LayerMask layers) {
    return !InBox(box, layers, Want::Any).empty();
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers) {
    return !InSphere(center, radius, layers, Want::Any).empty();
}

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    std::vector<RayHit> hits;
    ForEachSolid(layers, [&](const Solid& solid) {
        if (const auto hit = Cast(ray, maxDistance, solid)) hits.push_back(*hit);
        return true;
    });
    // Hits at equal distances stay in the order of the visit, lower layers first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace kerbside::physics
