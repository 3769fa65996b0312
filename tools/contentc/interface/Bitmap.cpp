/*
 * Converts between PNG bytes in memory and tightly packed RGBA pixels, with SDL surfaces in
 * between that are freed on leaving each method.
 */
#include "contentc/interface/Bitmap.h"

#include <SDL_image.h>

#include <memory>

namespace kerbside::content {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Bitmap> Bitmap::FromPng(std::string_view png) {
    // The 1 lets IMG_Load_RW close the stream, also when loading fails.
    const Surface read(IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1), &SDL_FreeSurface);
    if (!read) return {};
    Bitmap bitmap{read->w, read->h, std::string(static_cast<size_t>(read->w) * read->h * 4, '\0')};
    // The source rows may be padded to `pitch`; the copy has exactly four bytes a pixel.
    SDL_ConvertPixels(read->w, read->h, read->format->format, read->pixels, read->pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.rgba.data(), read->w * 4);
    return bitmap;
}

std::string Bitmap::ToPng() const {
    constexpr size_t kHeaderRoom = 4096;
    // The surface borrows the pixels and does not free them, and saving only reads them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<char*>(rgba.data()), width, height, 32,
                                                             width * 4, SDL_PIXELFORMAT_RGBA32),
                          &SDL_FreeSurface);
    // A memory stream cannot grow, so room is made beforehand and cut to the final position
    // afterwards.
    std::string png(2 * rgba.size() + kHeaderRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    IMG_SavePNG_RW(surface.get(), stream, 0);
    png.resize(static_cast<size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return png;
}

}  // namespace kerbside::content
