#pragma once

#include "framework/base/Singleton.h"

// Merging the active meshes below an object, to save draw calls. The parts stay in the scene, inactive. Our meshes are
// coloured by vertex, so each part's material colour is baked into its vertices and needs no atlas.

namespace kerbside {

class AutoMerageMesh final : public Singleton<AutoMerageMesh> {
public:
    /// Gives `obj` one renderer for each kind of surface among the parts, so every part keeps its look.
    void BeginCobineMeshes(GameObject& obj) const;
};

/// When it starts, merges the meshes below its object into one, with the first part's kind of surface.
class WendraMergeMesh final : public Component {
public:
    void CombineMesh();

private:
    void OnStart() override { CombineMesh(); }
};

/// Marks a model as meant for merging.
class AutoMeshBaker final : public Component {};

}  // namespace kerbside
