#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace kerbside {

Texture::Texture(int columns, int rows, std::vector<uint8_t> bytes, TextureOptions how)
    : width(columns), height(rows), options(how), pixels(std::move(bytes)) {
    pixels.resize(static_cast<size_t>(width) * height * options.channels);
}

void Texture::Bind(int unit) const {
    const bool upToDate = name.Exists() && !changed;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name.Get());
    if (upToDate) return;
    changed = false;

    const bool single = options.channels == 1;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, single ? GL_R8 : GL_RGBA8, width, height, 0, single ? GL_RED : GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

}  // namespace kerbside
