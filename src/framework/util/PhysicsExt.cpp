/*
 * Asks the physics engine about overlaps and ray hits, using the world placement of existing
 * colliders. A null collider counts as touching nothing.
 */
#include "framework/util/PhysicsExt.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace kerbside::PhysicsExt {
namespace {

Vec3 CentreOf(const Collider& collider) {
    return collider.Owner().Position() + collider.Center() * collider.Owner().WorldScale();
}

// `size` is a factor on the full edge: an edge of 2 at a world scale of 3 gives 3 for a factor of
// 0.5. The absolute value keeps the extents positive when a mirrored object has a negative scale.
physics::Box BoxOf(const BoxCollider& box, float size) {
    return {CentreOf(box), glm::abs(box.Size() * box.Owner().WorldScale() * size), box.Owner().Rotation()};
}

}  // namespace

bool CheckBoxCollider(const BoxCollider* box, LayerMask layerMask, float size) {
    return box && physics::CheckBox(BoxOf(*box, size), layerMask);
}

std::vector<Collider*> OverlapBoxCollider(const BoxCollider* box, LayerMask layerMask) {
    return box ? physics::OverlapBox(BoxOf(*box, 0.5f), layerMask) : std::vector<Collider*>{};
}

bool CheckCapsuleCollider(const CapsuleCollider* capsule, LayerMask layerMask, float size) {
    return capsule && physics::CheckSphere(CentreOf(*capsule), capsule->Radius() * size, layerMask);
}

std::optional<physics::RayHit> RaycastHit(const Ray& ray, float maxDis, LayerMask layerMask) {
    return physics::Raycast(ray, maxDis, layerMask);
}

bool IsMouseRaycastHitTarget(const GameObject& target, const Camera& camera, float length, LayerMask layerMask) {
    const auto hit = RaycastHit(camera.ScreenPointToRay(Input::PointerPosition()), length, layerMask);
    // Compares the collider's owner by identity, so a hit on a child of the target does not count.
    return hit && &hit->collider->Owner() == &target;
}

}  // namespace kerbside::PhysicsExt
