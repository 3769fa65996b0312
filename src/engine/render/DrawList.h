#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Quad.h"
#include "engine/render/View.h"

namespace kerbside {

class Mesh;
class SceneryBatch;
class Texture;

/// What one camera draws in one frame. Drawables add to it; it leaves out what is neither seen nor casts a seen shadow.
class DrawList {
public:
    struct MeshItem {
        const Mesh* mesh;
        Mat4 matrix;
        Color tint;
        float dissolve;
        bool unlit, additive;
        bool seen, casts;  // In the camera's picture; in the shadow map.
    };
    /// A mesh, or a run of quads, that is drawn over what lies behind it.
    struct Blended {
        int order;
        float distance;
        MeshItem item;  // Without a mesh for quads.
        const Texture* texture = nullptr;
        size_t firstQuad = 0, quadCount = 0;
    };

    explicit DrawList(const View& seenFrom) : view(seenFrom) {}

    void AddMesh(const Drawable& source, const Mesh& mesh, const Mat4& matrix, bool castsShadow);
    /// Takes all of `quads` from `first` on as one item, or drops them if they are out of sight.
    void FinishQuads(const Drawable& source, const Texture& texture, size_t first);

    const View& view;
    std::vector<MeshItem> opaque;
    std::vector<SceneryBatch*> scenery;
    std::vector<Blended> blended;
    std::vector<Quad> quads;
};

}  // namespace kerbside
