/*
 * Hands an object's mesh to the draw list, whether it was given directly or by name. Setting a
 * name only marks it for loading; WorldBounds and Submit both go through GetMesh, so whichever
 * runs first loads it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"

namespace kerbside {

KERBSIDE_COMPONENT(MeshRenderer);

const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh() const {
    // The flag falls before the load, so a name that yields no mesh is not tried again every
    // frame.
    if (std::exchange(needsLoading, false)) mesh = Resources::LoadMesh(meshName);
    return mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value) {
    // This also sets the mesh to null, so it must come before the assignment.
    SetMeshName("");
    mesh = std::move(value);
}

void MeshRenderer::SetMeshName(std::string name) {
    meshName = std::move(name);
    mesh = nullptr;
    needsLoading = !meshName.empty();
}

Bounds MeshRenderer::WorldBounds() const {
    return GetMesh() ? mesh->GetBounds().Transformed(Owner().WorldMatrix()) : Bounds{};
}

void MeshRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("mesh", meshName);
    fields("castShadows", castShadows);
    fields("billboard", billboard);
    // Reading fields without a mesh name must not throw away a mesh that SetMesh gave.
    if (fields.IsReading() && fields.Has("mesh")) SetMeshName(meshName);
}

void MeshRenderer::Submit(DrawList& list) {
    if (!GetMesh()) return;
    const GameObject& object = Owner();
    // A billboard keeps its object's position and scale, and casts no shadow even if castShadows
    // is set.
    list.AddMesh(
        *this, *mesh,
        billboard ? ComposeMatrix(object.Position(), list.view.rotation, object.WorldScale()) : object.WorldMatrix(),
        castShadows && !billboard);
}

}  // namespace kerbside
