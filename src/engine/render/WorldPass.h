#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuffers.h"

namespace kerbside {

class Camera;

/// Draws what a camera sees: the sun's shadow map, then opaque things, then blended ones from far to near.
///
/// Copies of one mesh are drawn in one instanced call if together they are large enough to deserve it. All the other
/// moving meshes are merged afresh each frame into one, so the number of calls hardly depends on the scene.
class WorldPass {
public:
    WorldPass();

    void Draw(const Camera& camera, unsigned framebuffer);

private:
    using Item = DrawList::MeshItem;
    /// Copies of one mesh that one call can draw.
    using Group = std::vector<const Item*>;

    void Batch(const DrawList& list);
    void Merge(Group loose);
    void DrawShadowMap(const DrawList& list);
    void BindShadowMap();
    void DrawOpaque(const DrawList& list);
    void DrawBlended(DrawList& list);
    void DrawQuads(const DrawList& list, std::span<const DrawList::Blended> run);
    void DrawGroup(const Group& group, bool Item::*wanted);

    gl::Program plainProgram, fancyProgram, shadowProgram, quadProgram;

    gl::Name shadowMap{gl::Kind::Texture}, shadowTarget{gl::Kind::Framebuffer};
    Vec2 shadowSize{0};

    std::vector<Group> groups;
    Mesh merged;  // What only casts, then what casts and is seen, then what is only seen.
    size_t mergedSeenStart = 0, mergedCastingEnd = 0;
    MeshBuffers mergedBuffers{gl::Buffer::Changes::Often};

    gl::VertexArray quadLayout;
    gl::Buffer quadVertices{gl::Buffer::Holds::Vertices}, quadIndices{gl::Buffer::Holds::Indices};
};

}  // namespace kerbside
