#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace kerbside {

/// How a part colours what is inside it.
struct Paint {
    Rgba8 color{255, 255, 255, 255};
    Rgba8 wash{};  // Every colour is blended towards this one by its alpha.
    Glow glow = Glow::None;
    uint8_t hasColor = false, hasGlow = false;  // Otherwise the enclosing part decides.
    uint8_t unused = 0;

    /// This paint as it shows inside a part painted `outer`.
    Paint Within(const Paint& outer) const;
    bool operator==(const Paint&) const = default;
};

/// The geometry of all models. A shape is a colourless mesh, or else placed and painted copies of earlier shapes, so
/// a window that a thousand houses share is stored once. A mesh is put together when something first draws it.
struct ShapeLibrary {
    static constexpr std::string_view kResource = "Shapes";

    struct Part {
        uint32_t shape = 0;
        glm::mat4x3 matrix{1};
        Paint paint;
    };
    struct Shape {
        Mesh mesh;
        std::vector<Part> parts;
    };

    /// Adds the triangles of a shape to `out`.
    void AppendTo(Mesh& out, uint32_t shape, const Mat4& matrix = Mat4{1}, const Paint& paint = {}) const;

    /// What a renderer calls the mesh of a shape, and back.
    static std::string NameOf(uint32_t shape) { return std::to_string(shape); }
    std::optional<uint32_t> Find(std::string_view name) const;

    std::string Serialize() const;
    static std::optional<ShapeLibrary> Deserialize(std::string_view bytes);

    std::vector<Shape> shapes;
};

}  // namespace kerbside
