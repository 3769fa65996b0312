#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"

namespace kerbside {

class Camera;

/// The numbers of the game's physics layers. Queries take `MaskOf(LayerConfig::garbageLayer())`.
namespace LayerConfig {

// clang-format off
inline int cleanerLayer() { return LayerNumber("Cleaner"); }
inline int cleanerRayLayer() { return LayerNumber("CleanerRay"); }
inline int garbageLayer() { return LayerNumber("Garbage"); }
inline int blotLayer() { return LayerNumber("Blot"); }
inline int carObsLayer() { return LayerNumber("CarObs"); }
inline int groundLayer() { return LayerNumber("Ground"); }
inline int garbageActiveTriggerLayer() { return LayerNumber("GarbageActiveTrigger"); }
inline int garbageAssignerLayer() { return LayerNumber("GarbageAssigner"); }
inline int cleanerDismiss() { return LayerNumber("CleanerDismissTrigger"); }
inline int buildingTrigger() { return LayerNumber("BuildingTrigger"); }
inline int garbageAreaNormal() { return LayerNumber("GarbageAreaNormal"); }
inline int garbageAreaDIY() { return LayerNumber("GarbageAreaDIY"); }
// clang-format on

}  // namespace LayerConfig

/// Queries in the shape of a collider. Its centre is scaled but not turned with its object. A null one finds nothing.
namespace PhysicsExt {

/// The half extents are the box's world size times `size`.
bool CheckBoxCollider(const BoxCollider* box, LayerMask layerMask, float size = 0.5f);
std::vector<Collider*> OverlapBoxCollider(const BoxCollider* box, LayerMask layerMask);
/// Tests a sphere of the capsule's radius times `size`.
bool CheckCapsuleCollider(const CapsuleCollider* capsule, LayerMask layerMask, float size);
std::optional<physics::RayHit> RaycastHit(const Ray& ray, float maxDis, LayerMask layerMask);
/// Whether the first thing under the pointer is a collider of `target` itself.
bool IsMouseRaycastHitTarget(const GameObject& target, const Camera& camera, float length, LayerMask layerMask);

}  // namespace PhysicsExt
}  // namespace kerbside
