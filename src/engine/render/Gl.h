#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/core/Object.h"

/// The few OpenGL helpers that all drawing shares. Making or destroying one of these touches no context, so they can
/// be members of anything; every other call belongs inside a frame that is being drawn.
namespace kerbside::gl {

class Device;

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Owns one OpenGL object, which is made on first use and deleted in the first frame after its owner has gone.
class Name {
public:
    explicit Name(Kind what) : kind(what) {}
    ~Name();
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;

    /// False until the first Get: the time to set the object up.
    bool Exists() const { return static_cast<bool>(device); }
    unsigned Get();

private:
    Kind kind;
    unsigned name = 0;
    Handle<Device> device;
};

/// A shader program, compiled on first use. Sources outlive it and have no #version or precision line.
/// A shader that does not compile is logged, and draws nothing.
class Program {
public:
    /// `prelude` goes before both sources.
    Program(std::string_view vertex, std::string_view fragment, std::string_view prelude = {})
        : vertexSource(vertex), fragmentSource(fragment), preludeSource(prelude) {}

    void Use();
    int Uniform(const char* uniformName);

private:
    std::string_view vertexSource, fragmentSource, preludeSource;
    Name name{Kind::Program};
};

class Buffer {
public:
    enum class Holds { Vertices, Indices };
    enum class Changes { Never, Often };

    explicit Buffer(Holds what, Changes when = Changes::Often) : holds(what), changes(when) {}

    /// An index buffer is bound to the current vertex array.
    void Bind();
    /// Binds it and replaces its contents.
    template <class Items>
    void Upload(const Items& items) {
        UploadBytes(std::as_bytes(std::span(items)));
    }

private:
    void UploadBytes(std::span<const std::byte> bytes);

    Holds holds;
    Changes changes;
    Name name{Kind::Buffer};
};

enum class Number { Float, UnitByte, SignedUnitByte, Byte };  // Unit bytes read as 0 to 1, or -1 to 1.

/// One input of a vertex shader: `layout(location = ...) in`.
struct Attribute {
    unsigned location;
    int count;
    Number type;
    size_t offset;
};

class VertexArray {
public:
    void Bind();
    /// Binds it and feeds the attributes from `buffer`, advancing with each vertex or each instance.
    void Attach(Buffer& buffer, size_t stride, std::span<const Attribute> attributes, bool perInstance = false);

private:
    Name name{Kind::VertexArray};
};

/// Draws from the bound vertex array with its 32-bit indices, and counts that in the frame's statistics.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);

/// What lives as long as the context is in use: the objects that wait to be deleted, and the frame's counts.
class Device : public Object {
public:
    /// Deletes what was let go since the last frame, and starts counting afresh.
    void BeginFrame();

    int drawCalls = 0, triangles = 0;

private:
    friend class Name;
    std::vector<std::pair<Kind, unsigned>> unwanted;
};

}  // namespace kerbside::gl
