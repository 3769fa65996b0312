#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Drawable.h"

namespace kerbside {

class Mesh;

/// Draws a mesh at its object's pose.
class MeshRenderer final : public Drawable {
public:
    /// Null if there is none. A named mesh is loaded when it is first asked for, so a run that draws nothing loads
    /// none.
    const std::shared_ptr<const Mesh>& GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> value);
    /// Takes the mesh of that name from the resources.
    void SetMeshName(std::string name);

    Bounds WorldBounds() const;

    bool CastsShadows() const { return castShadows; }
    void SetCastsShadows(bool value) { castShadows = value; }

    /// mesh (a resource name), castShadows, billboard, and the fields of Drawable.
    void Describe(Fields& fields) override;
    void Submit(DrawList& list) override;

private:
    std::string meshName;
    mutable std::shared_ptr<const Mesh> mesh;
    mutable bool needsLoading = false;
    bool castShadows = true;
    bool billboard = false;  // Drawn with the camera's rotation in place of its object's: its -z side shows.
};

}  // namespace kerbside
