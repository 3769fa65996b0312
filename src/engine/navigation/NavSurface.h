#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class dtNavMeshQuery;

namespace kerbside {

/// A box that shapes the NavSurface above it in the hierarchy, active or not: a floor whose top can be walked on (tilt
/// it for a ramp), or an obstacle. It matters only when the content is compiled.
class NavBox final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec3 center{0}, size{1};
    bool walkable = false;
};

/// The ground that agents walk on: a navigation mesh in world space. The one enabled last counts.
class NavSurface final : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    static NavSurface* Current();

    /// Takes a mesh that BakeNavMesh made. False, and no surface, if the bytes are not one.
    bool Load(std::string_view baked);
    /// Null while there is no mesh.
    dtNavMeshQuery* Query() const;

    void Describe(Fields& fields) override;

    std::string mesh;  // The resource that holds the baked mesh; the content compiler writes it.

private:
    struct Loaded;

    void OnCreated() override;
    void OnEnabled() override;

    std::unique_ptr<Loaded> loaded;
};

/// Bakes the NavBoxes of a subtree into a navigation mesh. Empty if nothing can be walked on.
std::string BakeNavMesh(const GameObject& root);

}  // namespace kerbside
