// Packs SVG drawings and rendered icons into the pages of "SpriteAtlas/<Atlas>", and lists their sprites.

#include <iomanip>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>

#include "contentc/interface/Bitmap.h"
#include "contentc/interface/Svg.h"

namespace kerbside::content {
namespace {

constexpr int kPageSide = 2048;
constexpr int kMargin = 4;  // Of repeated edge pixels, so that neighbours do not bleed into small mipmaps.
// A picture must fit an empty page together with a margin on both sides: 2048 - 8 = 2040.
constexpr int kLargestPicture = kPageSide - 2 * kMargin;
constexpr float kLargestDoubled = 256;  // Small drawings get two pixels to a unit, as they are often shown larger.

// One sprite on its way through the steps. Gather fills the place, size and border, and either svg
// or bitmap. RasteriseAll turns svg into bitmap, and WritePage sets page and uv. An alias has no
// bitmap and copies page and uv from its original.
struct Entry {
    Where where;
    // In the drawing's units, not pixels: a 100 x 50 drawing is rasterised at 200 x 100 but still
    // listed as 100 x 50.
    Vec2 size{0};
    Vec4 border{0};
    std::string svg;
    Bitmap bitmap;
    std::string page;
    Rect uv;
};
using Atlas = std::map<std::string, Entry>;
using Atlases = std::map<std::string, Atlas>;

Entry& Add(Atlases& atlases, const std::string& atlas, const std::string& name, Entry&& entry) {
    const Where where = entry.where;
    // The first sprite of a name stays and a second one fails. A std::map does not move its
    // entries as it grows, so the returned reference, and the pointers that later steps hold, stay
    // valid.
    const auto [place, isNew] = atlases[atlas].try_emplace(name, std::move(entry));
    if (!isNew) Fail(where, "sprite \"{}/{}\" is already made by {}", atlas, name, place->second.where.file);
    return place->second;
}

// Reads numbers parted by white space and leaves 0 for those that are absent. An empty text
// therefore means no border, but is refused as a viewBox.
Vec4 FourNumbers(std::string_view text) {
    Vec4 numbers{0};
    std::istringstream(std::string(text)) >> numbers.x >> numbers.y >> numbers.z >> numbers.w;
    return numbers;
}

Entry Drawing(const SvgExpander& expander, std::string_view svg, Where where) {
    const Vec4 box = FourNumbers(RootAttribute(svg, "viewBox"));
    if (box.z < 1 || box.w < 1) Fail(where, "the <svg> needs a viewBox, which gives the sprite's size");
    // The svg is stored fully expanded, so a change to the palette or to a sprite shown inside it
    // alters this text, and with it the cache key in RasteriseAll.
    return {.where = where,
            .size = {box.z, box.w},
            .border = FourNumbers(RootAttribute(svg, "data-border")),
            .svg = expander.Expand(svg, where)};
}

Atlases Gather(Build& build) {
    const SvgExpander expander(build);
    Atlases atlases;
    for (const std::string_view path : build.Sources("sprites", ".svg")) {
        build.Try([&] {
            // For "sprites/Common/coin.svg" first is 8 and last is 15, which gives atlas "Common"
            // and name "coin". Folders between the atlas and the file are dropped, so names must
            // be unique across them.
            const size_t first = path.find('/') + 1, last = path.rfind('/') + 1;
            if (first == last) Fail({path}, "a sprite belongs in the folder of its atlas");
            Add(atlases, std::string(path.substr(first, path.find('/', first) - first)),
                std::string(path.substr(last, path.rfind('.') - last)), Drawing(expander, *build.Source(path), {path}));
        });
    }
    for (const Statement* sprite : build.Statements("sprite")) {
        build.Try([&] {
            // Aliases wait for AddAlias, since they copy a page and uv that exist only after
            // packing.
            if (sprite->Has("from")) return;
            sprite->Allow({"svg", "size", "border"});
            const auto size = sprite->Get<Vec2>("size");
            std::string svg =
                fmt::format(R"(<svg viewBox="0 0 {} {}">{}</svg>)", size.x, size.y, sprite->Get<std::string>("svg"));
            // Statements can write attributes with single quotes; RootAttribute and SvgExpander
            // look for double ones.
            std::ranges::replace(svg, '\'', '"');
            Add(atlases, sprite->At<std::string>(0), sprite->At<std::string>(1), Drawing(expander, svg, sprite->where))
                .border = sprite->Get("border", Vec4{0});
        });
    }
    // These bring their pixels with them. Their svg stays empty, so RasteriseAll passes over them.
    for (const Picture& picture : build.pictures) {
        build.Try([&] {
            Add(atlases, picture.atlas, picture.name,
                {.where = picture.where,
                 .size = {picture.width, picture.height},
                 .bitmap = {picture.width, picture.height, picture.rgba}});
        });
    }
    return atlases;
}

void RasteriseAll(Build& build, Atlases& atlases) {
    std::vector<Entry*> drawings;
    for (auto& [atlasName, atlas] : atlases) {
        for (auto& [name, entry] : atlas) {
            if (!entry.svg.empty()) drawings.push_back(&entry);
        }
    }

    // The build is used by one thread at a time; only the rasteriser runs side by side.
    std::mutex buildInUse;
    const auto draw = [&](Entry& entry) {
        // The longer side decides: 64 x 32 becomes 128 x 64 pixels, while 300 x 100 stays as it
        // is.
        const Vec2 pixels = entry.size * (std::max(entry.size.x, entry.size.y) <= kLargestDoubled ? 2.0f : 1.0f);
        // The viewBox inside the text settles the pixel size, so the key need not name it. A
        // change to the doubling rule does not show in the key and needs a new number after "svg".
        const std::string png = build.Cached("svg 1 " + entry.svg, [&] {
            // A scope guard made from a unique_ptr: its deleter locks the mutex again when the
            // lambda is left, also when Rasterise throws. The worker's lock_guard thus owns the
            // mutex whenever the build is used again.
            const std::unique_ptr<std::mutex, void (*)(std::mutex*)> retake(&buildInUse, [](auto* m) { m->lock(); });
            buildInUse.unlock();
            return Rasterise(entry.svg, RoundToInt(pixels.x), RoundToInt(pixels.y), entry.where);
        });
        const std::optional<Bitmap> bitmap = Bitmap::FromPng(png);
        if (!bitmap) Fail(entry.where, "rsvg-convert made no picture of this");
        entry.bitmap = *bitmap;
    };
    // Guarded by buildInUse, like the build itself.
    size_t next = 0;
    // Declared last, so it is destroyed first: the jthreads join while the mutex, `draw` and
    // `next` still exist, and each drawing has been tried before this returns.
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(std::thread::hardware_concurrency(), 1u); ++i) {
        workers.emplace_back([&] {
            // Held for the whole loop and given up only while a drawing that is not in the cache
            // is rasterised. The next entry is taken while the lock is held, so no two workers get
            // the same one.
            const std::lock_guard lock(buildInUse);
            while (next < drawings.size()) build.Try([&, entry = drawings[next++]] { draw(*entry); });
        });
    }
}

struct Placement {
    Entry* entry;
    int x, y;  // Of its margin's top left.
};

/// Copies a picture and its margin onto the page, multiplying its alpha in.
void Stamp(Bitmap& page, const Placement& place) {
    const Bitmap& picture = place.entry->bitmap;
    for (int y = 0; y < picture.height + 2 * kMargin; ++y) {
        // Clamping repeats the edge rows in the margin: for a height of 10, y 0 to 4 read row 0
        // and y 13 to 17 read row 9. Columns work alike.
        const int row = std::clamp(y - kMargin, 0, picture.height - 1);
        char* to = &page.rgba[4 * (static_cast<size_t>(place.y + y) * page.width + place.x)];
        for (int x = 0; x < picture.width + 2 * kMargin; ++x, to += 4) {
            const int column = std::clamp(x - kMargin, 0, picture.width - 1);
            const char* from = &picture.rgba[4 * (static_cast<size_t>(row) * picture.width + column)];
            // char may be signed, so bytes above 127 must pass through uint8_t before any
            // arithmetic.
            const int alpha = static_cast<uint8_t>(from[3]);
            // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and becomes 101.
            for (int c = 0; c < 3; ++c) to[c] = static_cast<char>((static_cast<uint8_t>(from[c]) * alpha + 127) / 255);
            to[3] = from[3];
        }
    }
}

void WritePage(Build& build, const std::string& resource, const std::vector<Placement>& places) {
    Bitmap page;
    // The page is cut to what its pictures cover. This must be finished before the next loop,
    // which divides by the page's size.
    for (const Placement& place : places) {
        page.width = std::max(page.width, place.x + place.entry->bitmap.width + 2 * kMargin);
        page.height = std::max(page.height, place.y + place.entry->bitmap.height + 2 * kMargin);
    }
    page.rgba.resize(static_cast<size_t>(page.width) * page.height * 4);
    const Vec2 pageSize{page.width, page.height};
    std::string key = "page 1";
    for (const Placement& place : places) {
        Entry& entry = *place.entry;
        const Vec2 topLeft = Vec2{place.x, place.y} + float{kMargin};
        entry.page = resource;
        // Rows count from the top, so min holds the lower left corner and max the upper right. A
        // 100 x 50 picture alone on a 108 x 58 page gets min (4/108, 54/58) and max (104/108,
        // 4/58).
        entry.uv = {(topLeft + Vec2{0, entry.bitmap.height}) / pageSize,
                    (topLeft + Vec2{entry.bitmap.width, 0}) / pageSize};
        key += fmt::format(" {} {} {} {}", place.x, place.y, entry.bitmap.width,
                           std::hash<std::string>{}(entry.bitmap.rgba));
    }
    // Stamping is skipped when the page is cached, but the loop above must run each time, because
    // WriteList needs page and uv. A change to Stamp needs a new number after "page".
    build.Write(resource, build.Cached(key, [&] {
        for (const Placement& place : places) Stamp(page, place);
        return page.ToPng();
    }));
}

/// In rows, the tallest first.
void Pack(Build& build, const std::string& atlasName, Atlas& atlas) {
    std::vector<Entry*> entries;
    for (auto& [name, entry] : atlas) {
        if (std::max(entry.bitmap.width, entry.bitmap.height) > kLargestPicture) {
            build.Report(entry.where, fmt::format("a sprite can be at most {} pixels on a side", kLargestPicture));
        } else if (entry.bitmap.width > 0) {
            entries.push_back(&entry);
        }
    }
    // With the tallest first, the picture that opens a row sets its height. Equal heights keep
    // their order by name, so the same sprites give the same pages and the same cache keys.
    std::ranges::stable_sort(entries, std::greater{}, [](const Entry* entry) { return entry->bitmap.height; });

    std::vector<std::vector<Placement>> pages;
    // Starting past the end makes the first picture open both a row and a page.
    int x = kPageSide, y = kPageSide, rowHeight = 0;
    for (Entry* entry : entries) {
        const int width = entry->bitmap.width + 2 * kMargin, height = entry->bitmap.height + 2 * kMargin;
        if (x + width > kPageSide) {
            x = 0;
            // Moves down by the finished row's height and notes the new row's: after a row of 72
            // that began at y 0, the next begins at 72.
            y += std::exchange(rowHeight, height);
        }
        // Can only become true at the start of a row, as later pictures in it are no taller.
        if (y + height > kPageSide) {
            pages.emplace_back();
            y = 0;
        }
        pages.back().push_back({entry, x, y});
        x += width;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        WritePage(build, fmt::format("SpriteAtlas/{}.{}.png", atlasName, i), pages[i]);
    }
}

/// `sprite "Atlas" "name" from="Other/name"` shares that sprite's pixels.
void AddAlias(Atlases& atlases, const Statement& sprite) {
    sprite.Allow({"from", "size", "border"});
    const auto from = sprite.Get<std::string>("from");
    const size_t slash = from.find('/');
    const auto atlas = atlases.find(slash == from.npos ? "Common" : from.substr(0, slash));
    // Without a slash, npos + 1 wraps to 0, so the whole text is the name, looked up in "Common".
    if (atlas == atlases.end() || !atlas->second.contains(from.substr(slash + 1))) {
        Fail(sprite.where, "there is no sprite \"{}\"", from);
    }
    const Entry& original = atlas->second.at(from.substr(slash + 1));

    // One number is the length of the longer side.
    Vec2 size = sprite.Get("size", original.size);
    // With size=16 and an original of 64 x 32, (16, 16) times (1, 0.5) gives 16 x 8.
    if (const Value* given = Find(sprite.named, "size"); given && given->IfNumber()) {
        size *= original.size / std::max(original.size.x, original.size.y);
    }
    const Vec2 scale = size / original.size;
    // The alias joins the same map, so an alias that is handled later can refer to it.
    Add(atlases, sprite.At<std::string>(0), sprite.At<std::string>(1),
        {.where = sprite.where,
         .size = size,
         .border = sprite.Get("border", original.border * Vec4{scale, scale}),
         .page = original.page,
         .uv = original.uv});
}

void WriteList(Build& build, const std::string& atlasName, const Atlas& atlas) {
    std::ostringstream list;
    for (const auto& [name, entry] : atlas) {
        const Vec4 border = entry.border;
        // x and z lie along the width, y and w along the height, and something must remain between
        // them.
        if (border.x + border.z >= entry.size.x || border.y + border.w >= entry.size.y) {
            build.Report(entry.where, "the borders leave nothing to stretch");
        }
        list << std::quoted(name) << ' ' << std::quoted(entry.page)
             << fmt::format(" {} {} {} {} {} {} {} {} {} {}\n", entry.size.x, entry.size.y, border.x, border.y,
                            border.z, border.w, entry.uv.min.x, entry.uv.min.y, entry.uv.max.x, entry.uv.max.y);
    }
    build.Write(fmt::format("SpriteAtlas/{}.atlas", atlasName), list.str());
}

void CompileAtlases(Build& build) {
    // The order is fixed: packing needs bitmaps, aliases need packed originals, and the lists need
    // both. An atlas made only of aliases gets a list but no page of its own.
    Atlases atlases = Gather(build);
    RasteriseAll(build, atlases);
    for (auto& [name, atlas] : atlases) Pack(build, name, atlas);
    for (const Statement* sprite : build.Statements("sprite")) {
        if (sprite->Has("from")) build.Try([&] { AddAlias(atlases, *sprite); });
    }
    for (const auto& [name, atlas] : atlases) WriteList(build, name, atlas);
}
KERBSIDE_CONTENT_STEP(CompileAtlases, Stage::Assets, "sprite");

}  // namespace
}  // namespace kerbside::content
