/*
 * Turns box overlaps into lists of garbage areas, one physics layer at a time. The assigner box
 * tells which areas are in reach of work. The activation box hands its roadside areas to
 * GarbageManager on each physics step, and the manager decides whether a refill starts.
 */
#include "simulation/garbage/GarbageBoxes.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "framework/util/PhysicsExt.h"
#include "simulation/garbage/GarbageManager.h"

namespace kerbside {

KERBSIDE_COMPONENT(ColliderPlayerForGarbage);
KERBSIDE_COMPONENT(ColliderPlayerForGarbageArea);

void GarbageAreaFinder::OnCreated() {
    boxCollider = Owner().GetComponent<BoxCollider>();
}

std::vector<Collider*> GarbageAreaFinder::AreasOn(int layer) const {
    return PhysicsExt::OverlapBoxCollider(boxCollider.Get(), MaskOf(layer));
}

std::vector<Collider*> GarbageAreaFinder::CheckCarColliderGarbageAreaNormal() const {
    return AreasOn(LayerConfig::garbageAreaNormal());
}

std::vector<Collider*> ColliderPlayerForGarbage::CheckCarColliderGarbageAreaDIY() const {
    return AreasOn(LayerConfig::garbageAreaDIY());
}

std::vector<Collider*> ColliderPlayerForGarbage::CheckCarColliderGarbageArea() const {
    std::vector<Collider*> areas = CheckCarColliderGarbageAreaNormal();
    std::ranges::copy(CheckCarColliderGarbageAreaDIY(), std::back_inserter(areas));
    return areas;
}

bool ColliderPlayerForGarbage::ExistAssignerGarbage() const {
    // Counts candidates by the area's object name, so pieces that cleaners have already taken do
    // not count.
    return std::ranges::any_of(CheckCarColliderGarbageAreaNormal(), [](const Collider* area) {
        return GarbageManager::Instance().CandidateCount(area->Owner().Name()) > 0;
    });
}

void ColliderPlayerForGarbageArea::OnPhysicsStep() {
    // Repeated calls do no harm: InitGarbageAreaNormal returns early while a refill waits or a
    // child is still active.
    for (Collider* area : CheckCarColliderGarbageAreaNormal()) {
        GarbageManager::Instance().InitGarbageAreaNormal(area->Owner());
    }
}

}  // namespace kerbside
