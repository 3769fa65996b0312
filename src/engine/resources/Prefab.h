#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"

namespace kerbside {

/// A compiled model: the objects and components from which copies are built.
struct Prefab {
    static constexpr std::string_view kSuffix = ".model";

    struct ComponentData {
        std::string type;
        FieldRecord fields;
    };
    struct Node {
        int parent = -1;
        std::string name, tag, layer;
        bool active = true;
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        std::vector<ComponentData> components;
    };
    using ProblemSink = std::function<void(size_t node, size_t component, const std::string& problem)>;

    /// Builds a copy whose root is inactive. Fields that a component refuses go to `report`.
    GameObject& Build(GameObject* parent, const ProblemSink& report) const;

    std::string Serialize() const;
    /// Nothing if the bytes are not a whole, sound model.
    static std::optional<Prefab> Deserialize(std::string_view bytes);

    std::vector<Node> nodes;  // Depth first, from the root.
};

}  // namespace kerbside
