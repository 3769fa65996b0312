#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Quad.h"

namespace kerbside {

class Texture;
struct Shape;
struct Sprite;

/// Gathers what the canvas draws in one frame, and draws it with one shader in as few calls as its textures allow.
class Painter {
public:
    /// What holds for everything that is painted until it is changed.
    struct Pen {
        glm::mat3x2 toCanvas{1};  // From the space in which rectangles are given.
        Rect clip;                // In canvas units.
        Color tint;
        bool gray = false;
        // A graphic sets these for itself.
        Rect crop{Vec2{-1e9f}, Vec2{1e9f}};
        float sweep = 1;  // The share of the circle about `centre` that shows; anticlockwise when negative.
        Vec2 centre{0};
    };

    Painter();

    void PaintShape(const Rect& rect, const Shape& shape);
    /// `part` is in widths and heights of the sprite.
    void PaintSprite(const Rect& rect, const Sprite& sprite, const Rect& part = {Vec2{0}, Vec2{1}});
    /// `origin` lies on the baseline; the glyph is made fatter by `grow` on every side.
    void PaintGlyph(char32_t code, Vec2 origin, float fontSize, Color color, float grow = 0);
    /// Its corners are in the pen's space.
    void PaintQuad(const Quad& quad, const Texture& texture, bool additive);

    /// Draws all that was painted, and forgets it. `screenSize` is in canvas units.
    void Flush(Vec2 screenSize);

    Pen pen;

private:
    static constexpr int kPictureSlots = 3;
    enum Source : uint8_t { kFirstPicture, kGlyphs = kPictureSlots, kShape };
    using Bytes = std::array<uint8_t, 4>;

    struct Vertex {
        Vec2 position{0};
        Vec2 uv{0};          // For a shape: from its middle.
        Vec2 fromCentre{0};  // For the sweep.
        float sweep = 1;
        float softness = 0;  // A shape's blur, or the distance at which a glyph ends.
        Vec4 clip{0};
        Vec4 form{0};  // Half width, half height, radius, outline.
        Vec2 trim{0};  // Lip, gloss.
        Bytes color{}, edgeColor{};
        Bytes style{};  // Source, gray, additive.
    };
    struct Batch {
        size_t firstIndex = 0;
        std::array<const Texture*, kPictureSlots> pictures{};
    };

    uint8_t SlotFor(const Texture& texture);
    Vertex Begin(uint8_t source, Color color) const;
    void AddRect(const Rect& rect, const Rect& uv, Vertex vertex);
    void CloseQuad();

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches{1};
    gl::Program program;
    gl::VertexArray array;
    gl::Buffer vertexBuffer{gl::Buffer::Holds::Vertices}, indexBuffer{gl::Buffer::Holds::Indices};
};

}  // namespace kerbside
