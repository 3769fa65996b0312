#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace kerbside {

class Mesh;
struct Vertex;

/// What the mesh shaders know of one drawn copy of a mesh.
struct MeshInstance {
    Vec4 rows[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};  // Of its matrix.
    Color tint;
    float dissolve = 0, unlit = 0, additive = 0;
};

/// Triangles on the graphics card, ready to be drawn any number of times in one call.
struct MeshBuffers {
    /// The mesh's own, filled on first use.
    static MeshBuffers& Of(const Mesh& mesh);

    explicit MeshBuffers(gl::Buffer::Changes changes);

    /// False until the first SetVertices, and again when the context has gone.
    bool IsFilled() const { return static_cast<bool>(device); }
    void SetVertices(std::span<const Vertex> list);
    void SetIndices(std::span<const uint32_t> list);
    void Draw(size_t firstIndex, size_t indexCount, std::span<const MeshInstance> copies);
    /// Once, for vertices that are in world space already.
    void Draw(size_t firstIndex, size_t indexCount);

private:
    Handle<gl::Device> device;
    gl::VertexArray layout;
    gl::Buffer vertices, indices, instances{gl::Buffer::Holds::Vertices};
};

}  // namespace kerbside
