/*
 * Keeps triangles on the graphics card and draws copies of them in one instanced call. SetVertices
 * has to come first, since it sets up the vertex array that SetIndices and Draw bind. Each Draw
 * replaces the instance data, while vertices and indices stay until they are set again.
 */
#include "engine/render/MeshBuffers.h"

#include "engine/core/Globals.h"
#include "engine/render/Mesh.h"

namespace kerbside {
namespace {

constexpr gl::Attribute kVertexInputs[] = {
    {0, 3, gl::Number::Float, offsetof(Vertex, position)},
    {1, 4, gl::Number::SignedUnitByte, offsetof(Vertex, normal)},  // And the glow that follows it.
    {2, 4, gl::Number::UnitByte, offsetof(Vertex, color)},
};
// Location 7 reads dissolve, unlit and additive as one vector, so those three must stay next to
// each other in MeshInstance.
constexpr gl::Attribute kInstanceInputs[] = {
    {3, 4, gl::Number::Float, 0},
    {4, 4, gl::Number::Float, sizeof(Vec4)},
    {5, 4, gl::Number::Float, 2 * sizeof(Vec4)},
    {6, 4, gl::Number::Float, offsetof(MeshInstance, tint)},
    {7, 3, gl::Number::Float, offsetof(MeshInstance, dissolve)},
};

}  // namespace

MeshBuffers& MeshBuffers::Of(const Mesh& mesh) {
    if (!mesh.uploaded) mesh.uploaded = std::make_shared<MeshBuffers>(gl::Buffer::Changes::Never);
    MeshBuffers& buffers = *mesh.uploaded;
    // Also true for buffers that outlived their context, which are then filled again from the
    // mesh.
    if (!buffers.IsFilled()) {
        buffers.SetVertices(mesh.Vertices());
        buffers.SetIndices(mesh.Indices());
    }
    return buffers;
}

MeshBuffers::MeshBuffers(gl::Buffer::Changes changes)
    : vertices(gl::Buffer::Holds::Vertices, changes), indices(gl::Buffer::Holds::Indices, changes) {}

void MeshBuffers::SetVertices(std::span<const Vertex> list) {
    if (!IsFilled()) {
        device = &Global<gl::Device>();
        layout.Attach(vertices, sizeof(Vertex), kVertexInputs);
        layout.Attach(instances, sizeof(MeshInstance), kInstanceInputs, true);
    }
    vertices.Upload(list);
}

void MeshBuffers::SetIndices(std::span<const uint32_t> list) {
    // The index binding is part of the bound vertex array, so uploading without this would change
    // whichever array was bound last.
    layout.Bind();
    indices.Upload(list);
}

void MeshBuffers::Draw(size_t firstIndex, size_t indexCount, std::span<const MeshInstance> copies) {
    if (indexCount == 0 || copies.empty()) return;
    layout.Bind();
    instances.Upload(copies);
    gl::DrawTriangles(firstIndex, indexCount, copies.size());
}

void MeshBuffers::Draw(size_t firstIndex, size_t indexCount) {
    // The default rows are an identity matrix, which leaves the positions as they are.
    const MeshInstance asItIs[1];
    Draw(firstIndex, indexCount, asItIs);
}

}  // namespace kerbside
