#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace kerbside {
namespace {

struct Atlases {
    using Atlas = std::map<std::string, Sprite, std::less<>>;

    std::map<std::string, Atlas, std::less<>> byResource;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> pages;
};

/// The list has one line for each sprite: name, page, size, border, uv.
const Atlases::Atlas& LoadAtlas(std::string_view resource) {
    auto& loaded = Global<Atlases>().byResource;
    if (const auto found = loaded.find(resource); found != loaded.end()) return found->second;

    Atlases::Atlas& atlas = loaded[std::string(resource)];
    std::istringstream list(Resources::ReadBytes(std::string(resource) + ".atlas").value_or(""));
    Sprite sprite;
    sprite.atlas = resource.substr(resource.rfind('/') + 1);
    while (list >> std::quoted(sprite.name) >> std::quoted(sprite.page) >> sprite.size.x >> sprite.size.y >>
           sprite.border.x >> sprite.border.y >> sprite.border.z >> sprite.border.w >> sprite.uv.min.x >>
           sprite.uv.min.y >> sprite.uv.max.x >> sprite.uv.max.y) {
        atlas.emplace(sprite.name, sprite);
    }
    return atlas;
}

/// A page's pixels are stored with their alpha already multiplied in.
std::unique_ptr<Texture> LoadPage(const std::string& resource) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const std::string file = Resources::ReadBytes(resource).value_or("");
    const Surface image(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                        &SDL_FreeSurface);
    if (!image) {
        log::Error("The picture {} cannot be read", resource);
        return std::make_unique<Texture>(1, 1);
    }
    std::vector<uint8_t> pixels(static_cast<size_t>(image->w) * image->h * 4);
    SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data(), image->w * 4);
    return std::make_unique<Texture>(image->w, image->h, std::move(pixels), TextureOptions{.mipmaps = true});
}

}  // namespace

bool HasSpriteAtlas(std::string_view atlasResource) {
    return !LoadAtlas(atlasResource).empty();
}

const Sprite* FindSprite(std::string_view atlasResource, std::string_view name) {
    const Atlases::Atlas& atlas = LoadAtlas(atlasResource);
    const auto found = atlas.find(name);
    return found == atlas.end() ? nullptr : &found->second;
}

const Sprite* FindSprite(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return FindSprite("SpriteAtlas/Common", path);
    return FindSprite(fmt::format("SpriteAtlas/{}", path.substr(0, slash)), path.substr(slash + 1));
}

const Texture& TextureOf(const Sprite& sprite) {
    std::unique_ptr<Texture>& page = Global<Atlases>().pages[sprite.page];
    if (!page) page = LoadPage(sprite.page);
    return *page;
}

}  // namespace kerbside
