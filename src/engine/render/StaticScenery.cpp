/*
 * Gathers placements from the described number list and from Place, and merges them into a
 * SceneryBatch on the next Submit. Whatever changes them drops the batch, so building happens in
 * one place.
 */
#include "engine/render/StaticScenery.h"

#include "engine/render/DrawList.h"
#include "engine/render/SceneryBatch.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"

namespace kerbside {

KERBSIDE_COMPONENT(StaticScenery);

void StaticScenery::Place(std::shared_ptr<const Mesh> mesh, const Mat4& matrix) {
    added.push_back({std::move(mesh), matrix});
    batch = nullptr;
}

void StaticScenery::Describe(Fields& fields) {
    fields("meshes", meshes);
    fields("placements", placements);
    if (!fields.IsReading()) return;

    batch = nullptr;
    bool sound = placements.size() % kNumbersPerPlacement == 0;
    for (size_t i = 0; sound && i < placements.size(); i += kNumbersPerPlacement) {
        // Placements() uses this number as an index without checking it again, so a list that
        // fails here is cleared.
        sound = placements[i] >= 0 && placements[i] < static_cast<float>(meshes.size());
    }
    if (sound) return;
    placements.clear();
    fields.Fail("each placement must be the index of a mesh and twelve numbers");
}

std::vector<StaticScenery::Placement> StaticScenery::Placements() const {
    std::vector<std::shared_ptr<const Mesh>> loaded;
    for (const std::string& name : meshes) loaded.push_back(Resources::LoadMesh(name));

    std::vector<Placement> all = added;
    for (size_t i = 0; i < placements.size(); i += kNumbersPerPlacement) {
        const float* numbers = &placements[i + 1];
        Mat4 matrix{1};
        // Numbers 0 to 8 fill the axes and 9 to 11 the origin: number 10 goes to matrix[3][1], the
        // origin's y. The bottom row stays that of the identity.
        for (int n = 0; n < 12; ++n) matrix[n / 3][n % 3] = numbers[n];
        if (const auto& mesh = loaded[ToInt(placements[i])]) all.push_back({mesh, matrix});
    }
    return all;
}

void StaticScenery::Submit(DrawList& list) {
    if (!batch || batch->NeedsRebuilding(Owner().WorldMatrix())) {
        batch = std::make_shared<SceneryBatch>(Placements(), Owner().WorldMatrix());
    }
    // The list gets a bare pointer, so `batch` has to stay as it is until the list has been drawn.
    list.scenery.push_back(batch.get());
}

}  // namespace kerbside
