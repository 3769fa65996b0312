/*
 * Wraps OpenGL ES 3 objects so that they are made on first use and deleted at the start of a later
 * frame. Name asks for the object when Get is first called and, when destroyed, queues it with the
 * Device, whose BeginFrame does the deleting. Programs, buffers and vertex arrays reach their
 * objects through a Name. DrawTriangles draws with whatever program and vertex array are bound, so
 * Use and Bind come first.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"

namespace kerbside::gl {
namespace {

GLuint Make(Kind kind) {
    GLuint name = 0;
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    switch (kind) {
    case Kind::Buffer: return glDeleteBuffers(1, &name);
    case Kind::VertexArray: return glDeleteVertexArrays(1, &name);
    case Kind::Texture: return glDeleteTextures(1, &name);
    case Kind::Framebuffer: return glDeleteFramebuffers(1, &name);
    case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name);
    case Kind::Program: return glDeleteProgram(name);
    }
}

void AttachShader(GLuint program, GLenum stage, std::string_view prelude, std::string_view source) {
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n{}", prelude, source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char problem[1024] = "";
        glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
        // The build goes on after the log; linking then fails too and is logged in its turn.
        log::Error("a shader does not compile: {}", problem);
    }
    glAttachShader(program, shader);
    // The shader is only marked here: GL keeps it as long as it is attached to the program.
    glDeleteShader(shader);
}

GLenum TargetOf(Buffer::Holds holds) {
    return holds == Buffer::Holds::Vertices ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
}

}  // namespace

Name::~Name() {
    // A Name that was never used has no device and nothing to delete.
    if (device) device->unwanted.emplace_back(kind, name);
}

unsigned Name::Get() {
    if (!device) {
        device = &Global<Device>();
        name = Make(kind);
    }
    return name;
}

void Program::Use() {
    if (!name.Exists()) {
        // Get makes the name before the build, so a program that fails is logged once and not
        // again at each use.
        const GLuint program = name.Get();
        AttachShader(program, GL_VERTEX_SHADER, preludeSource, vertexSource);
        AttachShader(program, GL_FRAGMENT_SHADER, preludeSource, fragmentSource);
        glLinkProgram(program);
        GLint linked = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &linked);
        if (!linked) {
            char problem[1024] = "";
            glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
            log::Error("a shader program does not link: {}", problem);
        }
    }
    glUseProgram(name.Get());
}

int Program::Uniform(const char* uniformName) {
    // GL answers -1 for a uniform that the linked program does not have or does not use.
    return glGetUniformLocation(name.Get(), uniformName);
}

void Buffer::Bind() {
    // An index buffer's binding is stored in the vertex array bound at the time, so that array
    // must be bound first.
    glBindBuffer(TargetOf(holds), name.Get());
}

void Buffer::UploadBytes(std::span<const std::byte> bytes) {
    Bind();
    // Replaces the buffer's whole content and size, not a part of it.
    glBufferData(TargetOf(holds), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 changes == Changes::Never ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void VertexArray::Bind() {
    glBindVertexArray(name.Get());
}

void VertexArray::Attach(Buffer& buffer, size_t stride, std::span<const Attribute> attributes, bool perInstance) {
    // Indexed by the value of Number, so the order here must follow that enum.
    constexpr GLenum kTypes[] = {GL_FLOAT, GL_UNSIGNED_BYTE, GL_BYTE, GL_UNSIGNED_BYTE};
    Bind();
    // glVertexAttribPointer takes its data from the buffer bound at that moment, and the offset
    // counts bytes within it.
    buffer.Bind();
    for (const Attribute& each : attributes) {
        // Scaled bytes reach the shader as 0 to 1, or -1 to 1 if signed: 255 arrives as 1.0.
        const bool scaled = each.type == Number::UnitByte || each.type == Number::SignedUnitByte;
        glEnableVertexAttribArray(each.location);
        glVertexAttribPointer(each.location, each.count, kTypes[static_cast<int>(each.type)], scaled,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(each.offset));
        // True becomes a divisor of 1, which steps the attribute once per instance; 0 steps it per
        // vertex.
        glVertexAttribDivisor(each.location, perInstance);
    }
}

void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
    if (indexCount == 0 || instances == 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    Device& device = Global<Device>();
    ++device.drawCalls;
    // 36 indices in 10 instances count as 120 triangles.
    device.triangles += static_cast<int>(indexCount / 3 * instances);
}

// Must run where the GL context is current, since it deletes what destroyed Names left behind. The
// counters then start again for the new frame.
void Device::BeginFrame() {
    for (const auto& [kind, name] : unwanted) Delete(kind, name);
    unwanted.clear();
    drawCalls = triangles = 0;
}

}  // namespace kerbside::gl
