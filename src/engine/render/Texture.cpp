/*
 * Keeps the pixels in memory and leaves the upload to Bind, which sends them when the GL texture
 * is new or the pixels were opened for editing. Bind then also builds the mipmap chain, level by
 * level through HalfSize, and sets filtering and wrapping.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace kerbside {
namespace {

/// The next smaller level of a mipmap chain, each texel the mean of the two by two below it (a last odd row or column
/// is left out). Premultiplied alpha averages correctly.
std::vector<uint8_t> HalfSize(std::span<const uint8_t> pixels, int width, int height, int channels) {
    const int columns = std::max(width / 2, 1), rows = std::max(height / 2, 1);
    // Along a side of one texel the offset is 0, so that texel is counted twice instead of reading
    // past the edge.
    const int right = width > 1 ? 1 : 0, down = height > 1 ? width : 0;
    std::vector<uint8_t> half(static_cast<size_t>(columns) * rows * channels);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const size_t from = (static_cast<size_t>(2 * y) * width + 2 * x) * channels;
            const size_t step = static_cast<size_t>(right) * channels, below = static_cast<size_t>(down) * channels;
            for (int c = 0; c < channels; ++c) {
                // Adding 2 before dividing by 4 rounds to the nearest: a sum of 3 gives 1, not 0.
                const int sum = pixels[from + c] + pixels[from + step + c] + pixels[from + below + c] +
                                pixels[from + below + step + c];
                half[(static_cast<size_t>(y) * columns + x) * channels + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

Texture::Texture(int columns, int rows, std::vector<uint8_t> bytes, TextureOptions how)
    : width(columns), height(rows), options(how), pixels(std::move(bytes)) {
    // Fills up with zeros or cuts off, so that the upload finds exactly the bytes it reads.
    pixels.resize(static_cast<size_t>(width) * height * options.channels);
}

void Texture::Bind(int unit) const {
    // This has to be asked before name.Get(), which must yield a name even if there was none.
    const bool upToDate = name.Exists() && !changed;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Get());
    if (upToDate) return;
    // From here on, writing through a span from an earlier EditPixels() goes unnoticed; call it
    // again for each round of changes.
    changed = false;

    const bool single = options.channels == 1;
    // The rows are packed tightly. With the default alignment of 4, a row of 5 single-channel
    // texels would be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto upload = [single](int level, int columns, int rows, const uint8_t* bytes) {
        glTexImage2D(GL_TEXTURE_2D, level, single ? GL_R8 : GL_RGBA8, columns, rows, 0, single ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, bytes);
    };
    upload(0, width, height, pixels.data());
    // Made here rather than by glGenerateMipmap, which a software renderer takes many times longer over.
    std::vector<uint8_t> level;
    // The chain has to go down to 1 by 1, or the texture is incomplete under a mipmap filter. From
    // 8 by 2 it goes to 4 by 1, 2 by 1 and 1 by 1.
    for (int i = 1, columns = width, rows = height; options.mipmaps && (columns > 1 || rows > 1); ++i) {
        level = HalfSize(i == 1 ? std::span<const uint8_t>(pixels) : level, columns, rows, options.channels);
        columns = std::max(columns / 2, 1);
        rows = std::max(rows / 2, 1);
        upload(i, columns, rows, level.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace kerbside
