#pragma once

#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/StaticScenery.h"

namespace kerbside {

struct View;

/// Static scenery merged into one vertex buffer. Each frame draws a list of indices that leaves out the placements that
/// are out of sight, and of the others the sides that face away.
class SceneryBatch {
public:
    /// Only while a frame is being drawn.
    SceneryBatch(std::vector<StaticScenery::Placement> placements, const Mat4& toWorld);

    bool NeedsRebuilding(const Mat4& toWorld) const { return toWorld != pose || !buffers.IsFilled(); }

    /// Chooses what the two calls below draw.
    void Cull(const View& view);
    void DrawShadows() { buffers.Draw(0, shadowIndexCount); }
    void DrawSeen() { buffers.Draw(shadowIndexCount, chosenIndices.size() - shadowIndexCount); }

private:
    /// The triangles of one placement that face roughly one way.
    struct Side {
        Vec3 normal;
        float spread;  // The sine of the largest angle between that and a triangle's.
        uint32_t firstIndex, indexCount;
    };
    struct Piece {
        Bounds bounds;
        uint32_t firstSide, endSide;
    };

    void AddPiece(const Mesh& placed, uint32_t firstVertex);
    /// `towards` leads to the viewer; `slack` is the sine of the angle by which that varies over the piece.
    void ChooseSides(const Piece& piece, Vec3 towards, float slack, std::vector<uint32_t>& chosen) const;

    Mat4 pose;
    std::vector<Piece> pieces;
    std::vector<Side> sides;
    std::vector<uint32_t> indices;

    std::vector<uint32_t> shadowSides, seenSides, chosenIndices;
    size_t shadowIndexCount = 0;
    MeshBuffers buffers{gl::Buffer::Changes::Often};
};

}  // namespace kerbside
