/*
 * Reads a baked navigation mesh into Detour when the component is created, and hands out the query
 * that searches it. Enabling a surface replaces the shared current one even if its own mesh did
 * not load; Current() then gives null and does not fall back to an earlier surface.
 */
#include "engine/navigation/NavSurface.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstring>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"

namespace kerbside {
namespace {

struct CurrentSurface {
    Handle<NavSurface> surface;
};

}  // namespace

struct NavSurface::Loaded {
    // The order of the members matters: the mesh points into these bytes and the query into the
    // mesh, and members are destroyed from the last to the first.
    std::vector<unsigned char> bytes;  // Detour works in them.
    dtNavMesh polygons;
    dtNavMeshQuery query;
};

void NavBox::Describe(Fields& fields) {
    fields("center", center);
    fields("size", size);
    fields("walkable", walkable);
}

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

NavSurface* NavSurface::Current() {
    NavSurface* surface = Global<CurrentSurface>().surface.Get();
    return surface && surface->IsRunning() && surface->loaded ? surface : nullptr;
}

bool NavSurface::Load(std::string_view baked) {
    constexpr int kSearchNodes = 4096;
    loaded = std::make_unique<Loaded>();
    loaded->bytes.assign(baked.begin(), baked.end());
    // The size is checked first because init reads a header from the start of the bytes.
    if (baked.size() < sizeof(dtMeshHeader) ||
        dtStatusFailed(loaded->polygons.init(loaded->bytes.data(), static_cast<int>(baked.size()), 0)) ||
        dtStatusFailed(loaded->query.init(&loaded->polygons, kSearchNodes))) {
        loaded.reset();
    }
    return loaded != nullptr;
}

dtNavMeshQuery* NavSurface::Query() const {
    return loaded ? &loaded->query : nullptr;
}

void NavSurface::Describe(Fields& fields) {
    fields("mesh", mesh);
}

void NavSurface::OnCreated() {
    if (!mesh.empty() && !Load(Resources::ReadBytes(mesh).value_or("")))
        log::Error("cannot load navigation mesh {}", mesh);
}

void NavSurface::OnEnabled() {
    Global<CurrentSurface>().surface = this;
}

KERBSIDE_COMPONENT(NavBox);
KERBSIDE_COMPONENT(NavSurface);

}  // namespace kerbside
