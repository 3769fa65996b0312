#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"

namespace kerbside {

class Mesh;
class SceneryBatch;

/// Any number of opaque meshes that never move, as one component. They are merged when they are first drawn, and again
/// if the object was moved. Each placement is culled by itself, and all that are seen take one draw call, so
/// place a house, a tree or a stretch of road at a time. What lies flat on the ground casts no shadow.
class StaticScenery final : public Drawable {
public:
    /// In `placements`: an index into `meshes`, then the x, y and z axes and the origin in the object's space.
    static constexpr size_t kNumbersPerPlacement = 13;

    /// Adds a mesh that is not a resource. A copy of the object does not have it.
    void Place(std::shared_ptr<const Mesh> mesh, const Mat4& matrix);

    /// meshes (resource names) and placements (one flat list of numbers).
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

    struct Placement {
        std::shared_ptr<const Mesh> mesh;
        Mat4 matrix;
    };
    /// Every placement, in the object's space. Loads the meshes.
    std::vector<Placement> Placements() const;

private:
    std::vector<std::string> meshes;
    std::vector<float> placements;
    std::vector<Placement> added;
    std::shared_ptr<SceneryBatch> batch;
};

}  // namespace kerbside
