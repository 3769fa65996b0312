/*
 * Bakes the meshes of an object and its descendants into new renderers on that object. Merge first
 * gathers the vertices by surface, switching off each part it has taken, and then adds one
 * renderer for each gathered mesh. The two callers differ in whether surfaces are kept apart.
 */
#include "framework/util/MeshMerging.h"

#include "engine/core/OrderedMap.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

/// What of a material cannot be baked into vertices.
struct Surface {
    Blend blend;
    bool unlit;

    bool operator==(const Surface&) const = default;
};

void Merge(GameObject& root, bool keepSurfaces) {
    // The new renderers sit on the root, so each part's vertices go from its own space to the
    // world and then into the root's space.
    const Mat4 toRoot = glm::inverse(root.WorldMatrix());
    OrderedMap<Surface, Mesh> merged;
    for (MeshRenderer* part : root.GetComponentsInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->GetMesh()) continue;
        const Material& material = part->GetMaterial();
        // Without `keepSurfaces`, the first part creates the only entry and later parts join it,
        // whatever their own surface.
        Mesh& mesh =
            keepSurfaces || merged.IsEmpty() ? merged[{material.blend, material.unlit}] : merged.begin()->second;
        mesh.Append(*part->GetMesh(), toRoot * part->Owner().WorldMatrix(), material.Tint());
        &part->Owner() == &root ? part->SetEnabled(false) : part->Owner().SetActive(false);
    }
    for (auto& [surface, mesh] : merged) {
        auto& renderer = root.AddComponent<MeshRenderer>();
        renderer.SetMesh(std::make_shared<Mesh>(std::move(mesh)));
        renderer.GetMaterial().blend = surface.blend;
        renderer.GetMaterial().unlit = surface.unlit;
    }
}

}  // namespace

KERBSIDE_COMPONENT(WendraMergeMesh);
KERBSIDE_COMPONENT(AutoMeshBaker);

void AutoMerageMesh::BeginCobineMeshes(GameObject& obj) const {
    Merge(obj, true);
    obj.SetActive(true);
}

void WendraMergeMesh::CombineMesh() {
    Merge(Owner(), false);
}

}  // namespace kerbside
