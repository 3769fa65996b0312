/*
 * Builds, joins and stores triangle meshes. The bounds are widened as each position comes in and
 * are never read from storage: Deserialize gets them back through the constructor. Serialize and
 * Deserialize both take their sizes from Header, so a change to the format belongs there and in
 * the two together.
 */
#include "engine/render/Mesh.h"

#include <cstring>
#include <span>

namespace kerbside {
namespace {

// Vertices are stored as raw bytes, so their layout is part of the format: 12 bytes of position, 3
// of normal, 1 of glow and 4 of colour.
static_assert(sizeof(Vertex) == 20 && std::is_trivially_copyable_v<Vertex>);

/// A stored mesh is this, the vertices, and the indices: two bytes each if that is enough, otherwise four.
struct Header {
    uint32_t vertexCount = 0, indexCount = 0;

    // The highest index is one less than the count, so 65536 vertices still fit two bytes.
    size_t IndexSize() const { return vertexCount <= 0x10000 ? 2 : 4; }
    size_t IndicesStart() const { return sizeof(Header) + size_t{vertexCount} * sizeof(Vertex); }
    size_t TotalSize() const { return IndicesStart() + indexCount * IndexSize(); }
};

// Rounds to the nearest step, so 0.5 becomes 128. Values above 1 give 255; negative ones and NaN
// fail the comparison and give 0.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
}

}  // namespace

Rgba8 ToRgba8(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Vertex::Vertex(Vec3 at, Vec3 facing, Color paint, Glow light) : position(at), glow(light), color(ToRgba8(paint)) {
    SetNormal(facing);
}

void Vertex::SetNormal(Vec3 direction) {
    const float length = glm::length(direction);
    // A direction without a usable length gives a zero normal instead of a division by zero.
    const Vec3 scaled = length > 0 && std::isfinite(length) ? direction * (127 / length) : Vec3{0};
    for (int axis = 0; axis < 3; ++axis) {
        // The cast cuts towards zero, so half a step is added away from it first: -126.7 becomes
        // -127.2, then -127.
        normal[axis] = static_cast<int8_t>(scaled[axis] + std::copysign(0.5f, scaled[axis]));
    }
}

Mesh::Mesh(std::vector<Vertex> vertexList, std::vector<uint32_t> indexList)
    : vertices(std::move(vertexList)), indices(std::move(indexList)) {
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
}

uint32_t Mesh::AddVertex(const Vertex& vertex) {
    bounds.Include(vertex.position);
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, Color tint) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2], origin = matrix[3];
    // A negative determinant means that the matrix mirrors. That reverses the winding and the sign
    // of the cofactors, so the normals are negated here and two corners of each triangle are
    // swapped at the end.
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    // The cofactors turn normals as the inverse transpose does, and exist for a flattened object too.
    const glm::mat3 turn = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);
    const bool tinted = tint != Color{};
    // Divided by 255 because ToByte expects 0 to 1 while the vertex holds bytes: 200 under a tint
    // of 0.5 becomes 100.
    const Vec4 factor = Vec4(tint.r, tint.g, tint.b, tint.a) / 255.0f;

    // Taken before the vertices are added, because the copied indices count from 0 in their own
    // mesh and have to move up by this much.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (Vertex& vertex : std::span(vertices).subspan(base)) {
        vertex.position = origin + x * vertex.position.x + y * vertex.position.y + z * vertex.position.z;
        vertex.SetNormal(turn * Vec3(vertex.normal[0], vertex.normal[1], vertex.normal[2]));
        for (int i = 0; tinted && i < 4; ++i) vertex.color[i] = ToByte(vertex.color[i] * factor[i]);
        bounds.Include(vertex.position);
    }

    const size_t first = indices.size();
    indices.insert(indices.end(), other.indices.begin(), other.indices.end());
    for (size_t i = first; i < indices.size(); ++i) indices[i] += base;
    for (size_t i = first; mirrors && i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    bounds = {};
    // Without this, MeshBuffers::Of would find the old buffers filled and draw the old triangles.
    uploaded.reset();
}

std::string Mesh::Serialize() const {
    const Header header{static_cast<uint32_t>(vertices.size()), static_cast<uint32_t>(indices.size())};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(vertices.data()), vertices.size() * sizeof(Vertex));
    for (const uint32_t index : indices) {
        // The lowest byte goes first: in two bytes, 0x0102 is stored as 02 01.
        for (size_t i = 0; i < header.IndexSize(); ++i) bytes.push_back(static_cast<char>(index >> 8 * i));
    }
    return bytes;
}

std::optional<Mesh> Mesh::Deserialize(std::string_view bytes) {
    Header header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    // The length has to match exactly: 3 vertices and 3 indices take 8 + 60 + 6 = 74 bytes.
    if (bytes.size() != header.TotalSize() || header.indexCount % 3 != 0) return std::nullopt;

    std::vector<Vertex> vertexList(header.vertexCount);
    bytes.copy(reinterpret_cast<char*>(vertexList.data()), vertexList.size() * sizeof(Vertex), sizeof header);
    std::vector<uint32_t> indexList(header.indexCount);
    size_t next = header.IndicesStart();
    for (uint32_t& index : indexList) {
        for (size_t i = 0; i < header.IndexSize(); ++i) index |= uint32_t{static_cast<uint8_t>(bytes[next++])} << 8 * i;
        // An index without a vertex would make drawing read past the vertex buffer.
        if (index >= header.vertexCount) return std::nullopt;
    }
    return Mesh(std::move(vertexList), std::move(indexList));
}

}  // namespace kerbside
