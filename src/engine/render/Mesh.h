#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bounds.h"

namespace kerbside {

struct MeshBuffers;

/// An sRGB colour in four bytes.
using Rgba8 = std::array<uint8_t, 4>;
Rgba8 ToRgba8(Color color);

/// Whether a surface gives light of its own.
enum class Glow : uint8_t {
    None,
    AtNight,  // Windows and lamps: lit like the rest by day, warm and bright as Lighting's nightGlow rises.
    Always,   // Fire and signals: always exactly its colour.
};

struct Vertex {
    Vertex() = default;
    Vertex(Vec3 at, Vec3 facing, Color paint = {}, Glow light = Glow::None);

    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.0f; }
    /// The direction may have any length.
    void SetNormal(Vec3 direction);
    bool operator==(const Vertex&) const = default;

    Vec3 position{0};
    std::array<int8_t, 3> normal{};
    Glow glow = Glow::None;
    Rgba8 color{255, 255, 255, 255};
};

/// Coloured triangles. The side of (a, b, c) that is drawn is the one that cross(b - a, c - a) points out of.
/// Renderers share a mesh as `shared_ptr<const Mesh>`; it must not change once it has been drawn.
class Mesh {
public:
    Mesh() = default;
    Mesh(std::vector<Vertex> vertexList, std::vector<uint32_t> indexList);

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool IsEmpty() const { return indices.empty(); }
    const Bounds& GetBounds() const { return bounds; }

    /// Returns the index of the new vertex.
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    /// Adds a copy of `other`, moved by `matrix` (which may stretch or mirror) and multiplied by `tint`.
    void Append(const Mesh& other, const Mat4& matrix = Mat4{1}, Color tint = {});
    /// Removes every triangle and keeps the memory.
    void Clear();

    std::string Serialize() const;
    /// Nothing if the bytes are not a whole, sound mesh.
    static std::optional<Mesh> Deserialize(std::string_view bytes);

private:
    friend struct MeshBuffers;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;
    mutable std::shared_ptr<MeshBuffers> uploaded;
};

}  // namespace kerbside
