#pragma once

#include "engine/core/Callback.h"
#include "engine/navigation/Road.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Puts a road in the scene for others to follow. Its points are world positions.
class RoadPath final : public Component {
public:
    /// Empty until it is given one.
    const Road& Path() const { return road; }
    void SetPath(Road value) {
        road = std::move(value);
        onChanged();
    }

    Signal<> onChanged;

private:
    Road road;
};

}  // namespace kerbside
