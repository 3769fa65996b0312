#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

namespace kerbside {

struct TextureOptions {
    int channels = 4;  // 4 is RGBA with premultiplied alpha; 1 reads as the red channel.
    bool repeats = false;
    bool mipmaps = false;
};

/// A picture in memory that goes to the graphics card when it is first drawn, and again after a change.
/// Its first row is at v = 0.
class Texture {
public:
    /// Transparent if no pixels are given.
    Texture(int columns, int rows, std::vector<uint8_t> bytes = {}, TextureOptions how = {});

    int Width() const { return width; }
    int Height() const { return height; }
    std::span<const uint8_t> Pixels() const { return pixels; }
    std::span<uint8_t> EditPixels() {
        changed = true;
        return pixels;
    }

    /// Only while a frame is being drawn.
    void Bind(int unit = 0) const;

private:
    int width, height;
    TextureOptions options;
    std::vector<uint8_t> pixels;
    mutable bool changed = true;
    mutable gl::Name name{gl::Kind::Texture};
};

}  // namespace kerbside
