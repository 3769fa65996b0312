/*
 * Sorts what drawables submit into lists for one camera. Meshes go to the opaque list, the blended
 * list or both, and quads become runs in the blended list. Visibility is decided here against the
 * view, for the picture and the shadow map separately.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Mesh.h"

namespace kerbside {

void DrawList::AddMesh(const Drawable& source, const Mesh& mesh, const Mat4& matrix, bool castsShadow) {
    const Material& material = source.GetMaterial();
    const Color tint = material.Tint();
    if (tint.a <= 0 || material.dissolveAmount >= 1) return;

    const Bounds box = mesh.GetBounds().Transformed(matrix);
    // Only an opaque material that is more than half there casts a shadow, so a fading object
    // loses its shadow at the halfway point.
    const bool solid = material.blend == Blend::Opaque && tint.a > 0.5f && material.dissolveAmount < 0.5f;
    MeshItem item{.mesh = &mesh,
                  .matrix = matrix,
                  .tint = tint,
                  .dissolve = std::max(material.dissolveAmount, 0.0f),
                  .unlit = material.unlit,
                  .additive = material.blend == Blend::Additive,
                  .seen = view.Sees(box),
                  .casts = castsShadow && solid && view.SeesShadowOf(box)};
    if (item.seen && (material.blend != Blend::Opaque || tint.a < 1)) {
        blended.push_back({source.SortingOrder(), glm::dot(box.Centre() - view.eye, view.forward), item});
        // The blended list has its own copy. With seen cleared, the item enters the opaque list
        // only as a shadow caster: an opaque material at alpha 0.8 is blended in the picture and
        // still casts.
        item.seen = false;
    }
    if (item.seen || item.casts) opaque.push_back(item);
}

void DrawList::FinishQuads(const Drawable& source, const Texture& texture, size_t first) {
    Bounds box;
    for (size_t i = first; i < quads.size(); ++i) {
        for (const Quad::Corner& corner : quads[i].corners) box.Include(corner.position);
    }
    // Cutting back to first removes just this run. It must therefore be the last one in quads,
    // finished before another drawable adds its own.
    if (!view.Sees(box)) return quads.resize(first);
    blended.push_back({.order = source.SortingOrder(),
                       .distance = glm::dot(box.Centre() - view.eye, view.forward),
                       .item = {.additive = source.GetMaterial().blend == Blend::Additive},
                       .texture = &texture,
                       .firstQuad = first,
                       .quadCount = quads.size() - first});
}

}  // namespace kerbside
