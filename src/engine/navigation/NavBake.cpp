/*
 * Bakes the boxes under a root object into the bytes of a Detour navigation mesh. Soup collects
 * their faces as triangles, FindWalkable turns these into voxels and keeps the ground where a
 * walker fits, and BakeNavMesh traces that ground into regions, contours and polygons, each step
 * building on the one before. Pack then corrects the heights and writes the data. If there is no
 * walkable box or a step fails, the result is empty.
 */
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <limits>

#include "engine/navigation/NavSurface.h"
#include "engine/scene/GameObject.h"

namespace kerbside {
namespace {

constexpr float kCellSize = 0.25f, kCellHeight = 0.05f;
// What a walker needs, in metres and degrees.
constexpr float kHeadroom = 1.5f, kClimb = 0.45f, kClearance = 0.25f, kSteepest = 50;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Recast counts heights in voxel layers: the headroom of 1.5 m is 30 of them, the climb of 0.45 m
// is 9.
int InLayers(float metres) {
    return RoundToInt(metres / kCellHeight);
}

/// The boxes' faces. Only the top of a floor can be walked on.
struct Soup {
    void Add(const NavBox& box) {
        const int first = static_cast<int>(points.size());
        for (int corner = 0; corner < 8; ++corner) {
            // Bit 0 of the corner number picks x, bit 1 z and bit 2 y, so 0 to 3 are the bottom
            // and 4 to 7 lie above them. Corner 5 is at (0.5, -0.5) in x and z, on top. The faces
            // below and the obstacle outlines depend on this order.
            const Vec3 side = Vec3(glm::ivec3{corner & 1, corner >> 2, corner >> 1 & 1}) - 0.5f;
            points.push_back(box.Owner().TransformPoint(box.center + box.size * side));
            // Obstacles do not widen the bounds, since they matter only where there is ground.
            if (!box.walkable) continue;
            low = glm::min(low, points.back());
            high = glm::max(high, points.back());
        }
        const bool topIsFloor = box.walkable && AngleBetween(box.Owner().Up(), kUp) <= kSteepest;
        // The top must stay first, because the area is chosen by comparing with the first face.
        constexpr int kFaces[6][4] = {{4, 5, 7, 6}, {0, 1, 3, 2}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
        for (const auto& face : kFaces) {
            for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + face[corner]);
            // Two entries a face, one for each of its triangles.
            areas.insert(areas.end(), 2, &face == kFaces && topIsFloor ? RC_WALKABLE_AREA : RC_NULL_AREA);
        }
        if (!box.walkable) obstacles.push_back(first);
    }

    std::vector<Vec3> points;
    std::vector<int> indices;
    std::vector<unsigned char> areas;
    std::vector<int> obstacles;  // The first of each one's eight points.
    // Starts inside out, so that low stays above high when no walkable box was added; BakeNavMesh
    // tests for that.
    Vec3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
};

Owned<rcCompactHeightfield> FindWalkable(rcContext& context, const Soup& soup) {
    // Half a layer off, so that floors at round heights do not lie between two layers.
    const Vec3 low{soup.low.x, std::floor(soup.low.y) - 1 - kCellHeight / 2, soup.low.z};
    // Leaves room above the highest floor, so that something hanging too low over it is still
    // within the grid.
    const Vec3 high = soup.high + kUp * (kHeadroom + 1);
    int width = 0, depth = 0;
    rcCalcGridSize(&low.x, &high.x, kCellSize, &width, &depth);
    Owned<rcHeightfield> voxels(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *voxels, width, depth, &low.x, &high.x, kCellSize, kCellHeight);
    rcRasterizeTriangles(&context, &soup.points[0].x, static_cast<int>(soup.points.size()), soup.indices.data(),
                         soup.areas.data(), static_cast<int>(soup.areas.size()), *voxels, 1);
    rcFilterWalkableLowHeightSpans(&context, InLayers(kHeadroom), *voxels);

    Owned<rcCompactHeightfield> field(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    rcBuildCompactHeightfield(&context, InLayers(kHeadroom), InLayers(kClimb), *voxels, *field);
    // An obstacle is solid: the ground inside it is no island.
    for (int first : soup.obstacles) {
        const Vec3* p = &soup.points[first];
        // Corners 3 and 2 are swapped to go around the base; in plain order the outline would
        // cross itself.
        const Vec3 outline[] = {p[0], p[1], p[3], p[2]};
        // The upper limit is two layers, 0.1 m, below the obstacle's top, so that a floor level
        // with the top stays walkable.
        rcMarkConvexPolyArea(&context, &outline[0].x, 4, p[0].y - kClimb, p[4].y - 2 * kCellHeight, RC_NULL_AREA,
                             *field);
    }
    // Comes after the obstacles are marked, so that the clearance of one cell is kept around them
    // too.
    rcErodeWalkableArea(&context, RoundToInt(kClearance / kCellSize), *field);
    return field;
}

std::string Pack(rcPolyMesh& polygons, rcPolyMeshDetail& detail) {
    // Recast puts its surface one or two layers above the floor that it found; bring it back down.
    const float polygonLift = kCellHeight / 2, detailLift = polygonLift + kCellHeight;
    for (int i = 0; i < detail.nverts; ++i) detail.verts[i * 3 + 1] -= detailLift;
    // The polygons' points are counted in cells from this corner, so lowering it lowers them all.
    // The detail points are in metres and had to be moved one by one.
    polygons.bmin[1] -= polygonLift;
    // Detour's default filter passes only polygons with some flag set, so with 0 no query would
    // find them.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.detailMeshes = detail.meshes;
    params.detailVerts = detail.verts;
    params.detailVertsCount = detail.nverts;
    params.detailTris = detail.tris;
    params.detailTriCount = detail.ntris;
    params.walkableHeight = kHeadroom;
    params.walkableRadius = kClearance;
    params.walkableClimb = kClimb;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);
    params.cs = kCellSize;
    params.ch = kCellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    std::string bytes(data, data + size);
    // Detour allocated the buffer, so it must also free it, once the string has its copy.
    dtFree(data);
    return bytes;
}

}  // namespace

std::string BakeNavMesh(const GameObject& root) {
    Soup soup;
    for (const NavBox* box : root.GetComponentsInChildren<NavBox>(Search::IncludeInactive)) soup.Add(*box);
    if (soup.low.x > soup.high.x) return {};

    rcContext context(false);
    const Owned<rcCompactHeightfield> field = FindWalkable(context, soup);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // At 0.25 m a cell, the smallest region is 1 square metre, regions below 25 square metres are
    // merged where possible, and edges are split at 12 m. Detour takes no polygons with more than
    // six corners.
    constexpr int kSmallestRegion = 16, kMergeRegionsBelow = 400, kLongestEdge = 48, kMostCorners = 6;  // In cells.
    constexpr float kEdgeError = 1.2f, kDetailSpacing = 1.5f, kDetailError = 0.1f;
    const bool built = rcBuildDistanceField(&context, *field) &&
                       rcBuildRegions(&context, *field, 0, kSmallestRegion, kMergeRegionsBelow) &&
                       rcBuildContours(&context, *field, kEdgeError, kLongestEdge, *contours) &&
                       rcBuildPolyMesh(&context, *contours, kMostCorners, *polygons) &&
                       rcBuildPolyMeshDetail(&context, *polygons, *field, kDetailSpacing, kDetailError, *detail);
    return built ? Pack(*polygons, *detail) : std::string{};
}

}  // namespace kerbside
