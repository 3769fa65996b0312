/*
 * The constructor bakes the placements into world space, and AddPiece sorts the triangles of one
 * placement by direction into sides, which are ranges of `indices` that are kept or dropped as a
 * whole. Cull tests pieces and sides against the view and copies the surviving ranges into
 * `chosenIndices`, shadow casters first and visible sides after them, the split that both draw
 * calls rely on. The vertices are uploaded once; later only the index list changes.
 */
#include "engine/render/SceneryBatch.h"

#include "engine/render/Mesh.h"
#include "engine/render/View.h"

namespace kerbside {
namespace {

constexpr float kFlatHeight = 0.3f;  // What stays this close to the ground casts no shadow.
constexpr int kDirections = 27;

/// Which of the faces, edges and corners of a cube the normal points at.
int DirectionOf(Vec3 normal) {
    // 0.38 is about the sine of 22.5 degrees, so a part smaller than that counts as none. The
    // normal (0.9, 0.4, 0.1) gives the steps 2, 2 and 1, which make group 25.
    const auto step = [](float part) { return part > 0.38f ? 2 : part < -0.38f ? 0 : 1; };
    return step(normal.x) * 9 + step(normal.y) * 3 + step(normal.z);
}

}  // namespace

SceneryBatch::SceneryBatch(std::vector<StaticScenery::Placement> placements, const Mat4& toWorld) : pose(toWorld) {
    // The ground goes last, when most of what hides it has been drawn.
    std::ranges::stable_sort(placements, std::greater{}, [](const StaticScenery::Placement& each) {
        return each.mesh->GetBounds().Transformed(each.matrix).max.y;
    });
    size_t vertexCount = 0, indexCount = 0;
    for (const auto& each : placements) {
        vertexCount += each.mesh->Vertices().size();
        indexCount += each.mesh->Indices().size();
    }
    std::vector<Vertex> vertices;
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);

    Mesh placed;
    for (const auto& each : placements) {
        placed.Clear();
        placed.Append(*each.mesh, toWorld * each.matrix);
        // The vertex count is read before the insert below, because it is the offset that turns
        // the piece's own indices into indices of the merged buffer.
        AddPiece(placed, static_cast<uint32_t>(vertices.size()));
        vertices.insert(vertices.end(), placed.Vertices().begin(), placed.Vertices().end());
    }
    buffers.SetVertices(vertices);
}

void SceneryBatch::AddPiece(const Mesh& placed, uint32_t firstVertex) {
    struct Triangle {
        const uint32_t* corners;
        Vec3 normal;
    };
    std::array<std::vector<Triangle>, kDirections> groups;
    for (size_t i = 0; i < placed.Indices().size(); i += 3) {
        const uint32_t* corners = &placed.Indices()[i];
        const auto at = [&](int corner) { return placed.Vertices()[corners[corner]].position; };
        const Vec3 area = glm::cross(at(1) - at(0), at(2) - at(0));
        // A triangle without area has no normal and would divide by zero, so it is left out.
        if (const float length = glm::length(area); length > 0) {
            groups[DirectionOf(area / length)].push_back({corners, area / length});
        }
    }

    const auto firstSide = static_cast<uint32_t>(sides.size());
    for (const auto& group : groups) {
        if (group.empty()) continue;
        Vec3 sum{0};
        for (const Triangle& triangle : group) sum += triangle.normal;
        Side side{Normalized(sum), 0, static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(3 * group.size())};
        for (const Triangle& triangle : group) {
            side.spread = std::max(side.spread, glm::length(glm::cross(side.normal, triangle.normal)));
            for (int corner = 0; corner < 3; ++corner) indices.push_back(firstVertex + triangle.corners[corner]);
        }
        sides.push_back(side);
    }
    pieces.push_back({placed.GetBounds(), firstSide, static_cast<uint32_t>(sides.size())});
}

void SceneryBatch::ChooseSides(const Piece& piece, Vec3 towards, float slack, std::vector<uint32_t>& chosen) const {
    for (uint32_t i = piece.firstSide; i < piece.endSide; ++i) {
        // The sine of a sum of two angles is at most the sum of their sines, so this errs towards
        // keeping a side. With a spread of 0.2 and a slack of 0.1, a dot product of -0.25 is kept
        // and -0.35 is dropped.
        if (glm::dot(sides[i].normal, towards) + sides[i].spread + slack >= 0) chosen.push_back(i);
    }
}

void SceneryBatch::Cull(const View& view) {
    std::vector<uint32_t> casting, seen;
    for (const Piece& piece : pieces) {
        const Bounds& box = piece.bounds;
        if (box.max.y > view.light.groundLevel + kFlatHeight && view.SeesShadowOf(box)) {
            ChooseSides(piece, -view.sunDirection, 0, casting);
        }
        if (!view.Sees(box)) continue;
        const Vec3 away = view.AwayFromEye(box.Centre());
        const float distance = std::max(glm::length(away), 1e-3f);
        // Half the diagonal over the distance: a box with a diagonal of 4, seen from 10 away, gets
        // a slack of 0.2. With the eye close enough for a slack of 1 or more, no side is dropped.
        ChooseSides(piece, -away / distance, view.orthographic ? 0 : glm::length(box.Size()) / 2 / distance, seen);
    }
    // The same choice as last time means that the uploaded indices still hold.
    if (casting == shadowSides && seen == seenSides) return;
    shadowSides = std::move(casting);
    seenSides = std::move(seen);

    const auto append = [this](const std::vector<uint32_t>& chosen) {
        for (const uint32_t i : chosen) {
            const auto first = indices.begin() + sides[i].firstIndex;
            chosenIndices.insert(chosenIndices.end(), first, first + sides[i].indexCount);
        }
    };
    chosenIndices.clear();
    append(shadowSides);
    shadowIndexCount = chosenIndices.size();
    append(seenSides);
    buffers.SetIndices(chosenIndices);
}

}  // namespace kerbside
