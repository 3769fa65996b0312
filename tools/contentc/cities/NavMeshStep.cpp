#include "contentc/Build.h"
#include "engine/navigation/NavSurface.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace kerbside::content {
namespace {

/// Everything that a baked mesh depends on.
std::string CacheKey(const GameObject& root) {
    std::string key = "navigation 1";
    for (const NavBox* box : root.GetComponentsInChildren<NavBox>(Search::IncludeInactive)) {
        const Mat4 shape = box->Owner().WorldMatrix() * ComposeMatrix(box->center, kNoRotation, box->size);
        key.append(reinterpret_cast<const char*>(&shape), sizeof shape) += box->walkable ? 'w' : 'o';
    }
    return key;
}

/// Bakes the mesh of each model that has a NavSurface on its root.
void BakeNavigation(Build& build) {
    const auto isSurface = [](const Statement& line) { return line.kind == "NavSurface"; };
    for (const Statement* model : build.Statements("model")) {
        const auto lines = model->Children();
        if (std::none_of(lines.begin(), lines.end(), isSurface)) continue;
        GameObject* root = Resources::InstantiateInactive(model->At<std::string>(0));
        if (!root) continue;  // It was refused, and that has been reported.
        std::string baked = build.Cached(CacheKey(*root), [&] { return BakeNavMesh(*root); });
        if (baked.empty()) build.Report(model->where, "the NavSurface has no NavBox that can be walked on");
        build.Write(root->GetComponent<NavSurface>()->mesh, std::move(baked));
        root->Destroy();
    }
}
KERBSIDE_CONTENT_STEP(BakeNavigation, Stage::Bake);

}  // namespace
}  // namespace kerbside::content
