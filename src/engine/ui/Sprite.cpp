/*
 * Looks up named sprites in atlas lists and supplies the textures that hold their pixels. One
 * global Atlases is shared by the functions here: lists are parsed on first use, and textures are
 * made when TextureOf first asks for their page. StartDecodingPages can run the slow part, Decode,
 * ahead of time on other threads; LoadPage then collects the result, or decodes on the spot if
 * none was started. The texture itself is made on the thread that calls TextureOf. Nothing here
 * locks the maps, so calls other than Decode must not overlap.
 */
#include "engine/ui/Sprite.h"

#include <SDL_image.h>

#include <future>
#include <iomanip>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Globals.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace kerbside {
namespace {

/// A page's pixels as its file holds them, with their alpha already multiplied in.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

// Maps keep their elements in place as others are added, which lets FindSprite hand out pointers
// into them.
struct Atlases {
    using Atlas = std::map<std::string, Sprite, std::less<>>;

    std::map<std::string, Atlas, std::less<>> byResource;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> pages;
    std::map<std::string, std::future<std::optional<Picture>>, std::less<>> decoding;  // On threads of their own.
};

/// The list has one line for each sprite: name, page, size, border, uv.
const Atlases::Atlas& LoadAtlas(std::string_view resource) {
    auto& loaded = Global<Atlases>().byResource;
    if (const auto found = loaded.find(resource); found != loaded.end()) return found->second;

    // The entry is made before the list is read, so a missing list leaves an empty atlas and is
    // not looked for again.
    Atlases::Atlas& atlas = loaded[std::string(resource)];
    std::istringstream list(Resources::ReadBytes(std::string(resource) + ".atlas").value_or(""));
    Sprite sprite;
    // "SpriteAtlas/Main" gives "Main"; without a slash, npos + 1 wraps to 0 and the whole name is
    // kept.
    sprite.atlas = resource.substr(resource.rfind('/') + 1);
    // Ends at the first entry that does not parse, or at the end of the list.
    while (list >> std::quoted(sprite.name) >> std::quoted(sprite.page) >> sprite.size.x >> sprite.size.y >>
           sprite.border.x >> sprite.border.y >> sprite.border.z >> sprite.border.w >> sprite.uv.min.x >>
           sprite.uv.min.y >> sprite.uv.max.x >> sprite.uv.max.y) {
        // Where a name occurs twice, the first entry stays.
        atlas.emplace(sprite.name, sprite);
    }
    return atlas;
}

/// Safe on any thread: it touches nothing but the file and its own memory.
std::optional<Picture> Decode(const std::string& resource) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const std::string file = Resources::ReadBytes(resource).value_or("");
    // SDL reads straight from `file`, which must therefore outlive the load. The 1 makes SDL_image
    // close the stream. A missing file arrives here as no bytes and yields no image.
    const Surface image(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1),
                        &SDL_FreeSurface);
    if (!image) return std::nullopt;
    Picture picture{image->w, image->h, std::vector<uint8_t>(static_cast<size_t>(image->w) * image->h * 4)};
    // The source's rows may be padded to its pitch; the result's are packed at four bytes a pixel.
    SDL_ConvertPixels(image->w, image->h, image->format->format, image->pixels, image->pitch, SDL_PIXELFORMAT_RGBA32,
                      picture.pixels.data(), image->w * 4);
    return picture;
}

std::unique_ptr<Texture> LoadPage(const std::string& resource) {
    auto& decoding = Global<Atlases>().decoding;
    std::optional<Picture> picture;
    if (const auto started = decoding.find(resource); started != decoding.end()) {
        // Waits if the thread is still at work. A future gives its result once, so the entry goes
        // too.
        picture = started->second.get();
        decoding.erase(started);
    } else {
        picture = Decode(resource);
    }
    if (!picture) {
        log::Error("The picture {} cannot be read", resource);
        // TextureOf keeps this single pixel as the page, so it has something to return and the
        // error is logged once.
        return std::make_unique<Texture>(1, 1);
    }
    return std::make_unique<Texture>(picture->width, picture->height, std::move(picture->pixels),
                                     TextureOptions{.mipmaps = true});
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
    // The last slash divides them: "Main/icon" is "icon" in "SpriteAtlas/Main".
    const size_t slash = path.rfind('/');
    if (slash == path.npos) return FindSprite("SpriteAtlas/Common", path);
    return FindSprite(fmt::format("SpriteAtlas/{}", path.substr(0, slash)), path.substr(slash + 1));
}

void StartDecodingPages(std::initializer_list<std::string_view> atlasResources) {
    Atlases& atlases = Global<Atlases>();
    // Many sprites share a page; the set makes each page start once.
    std::set<std::string> pages;
    for (const std::string_view resource : atlasResources) {
        for (const auto& [name, sprite] : LoadAtlas(resource)) pages.insert(sprite.page);
    }
    IMG_Init(IMG_INIT_PNG);  // Once, here, rather than by the first of the threads.
    for (const std::string& page : pages) {
        if (atlases.pages.contains(page) || atlases.decoding.contains(page)) continue;
        // The async policy matters: the default one may put the work off until get(). The thread
        // receives its own copy of the name, so the set may go first.
        atlases.decoding.emplace(page, std::async(std::launch::async, Decode, page));
    }
}

const Texture& TextureOf(const Sprite& sprite) {
    // The first request creates an empty slot, which is filled at once and reused from then on.
    std::unique_ptr<Texture>& page = Global<Atlases>().pages[sprite.page];
    if (!page) page = LoadPage(sprite.page);
    return *page;
}

}  // namespace kerbside
