/*
 * Compiles small sets of content given as strings and checks both outcomes. Good drawings, copies
 * and renamed sprites must be found at run time with the right pixels, size and border; bad
 * content must give an error that starts with its path and line.
 */
#include <gmock/gmock.h>

#include "contentc/Build.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace kerbside::content {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kPalette = "let sun = #ffc800\n";
/// Its upper half is darker than its lower.
constexpr const char* kFlag = R"(<svg viewBox="0 0 40 20" data-border="4 2 4 2">
    <rect width="40" height="10" fill="sun*.5"/><rect y="10" width="40" height="10" fill="sun"/></svg>)";

// Scales a fraction of the sprite's uv rectangle to a pixel of its page, then to a byte offset,
// four bytes a pixel and row by row: on a page 64 wide, pixel (3, 2) starts at 4 * (2 * 64 + 3) =
// 524.
std::vector<int> PixelOf(const Sprite& sprite, Vec2 fraction) {
    const Texture& page = TextureOf(sprite);
    const Vec2 place = (sprite.uv.min + sprite.uv.Size() * fraction) * Vec2{page.Width(), page.Height()};
    const auto pixel = page.Pixels().subspan(4 * (ToInt(place.y) * page.Width() + ToInt(place.x)), 4);
    return {pixel.begin(), pixel.end()};
}

TEST(Atlases, DrawingsAndTheirAliasesReachTheGameUpright) {
    Build build({{"palette.kerb", kPalette},
                 {"sprites/Test/flag.svg", kFlag},
                 {"sprites/Test/copy.svg", R"(<svg viewBox="0 0 80 40"><use href="sprite:Test/flag"/></svg>)"},
                 {"names.kerb", R"(sprite "Other" "big flag" from="Test/flag" size=80)"}});
    ASSERT_TRUE(build.Run({"CompileAtlases"})) << build.Errors().front();

    for (const char* path : {"Test/flag", "Test/copy", "Other/big flag"}) {
        const Sprite* sprite = FindSprite(path);
        ASSERT_TRUE(sprite) << path;
        // Fractions count up from the bottom while SVG's y runs down, so .25 falls in the rect at
        // y=10, the plain sun.
        EXPECT_THAT(PixelOf(*sprite, {0.5f, 0.25f}), ElementsAre(255, 200, 0, 255)) << path;
        EXPECT_THAT(PixelOf(*sprite, {0.5f, 0.75f}), ElementsAre(128, 100, 0, 255)) << path;
    }
    // The drawing is 40 wide, so size=80 doubles its height and border too.
    EXPECT_EQ(FindSprite("Other/big flag")->size, Vec2(80, 40));
    EXPECT_EQ(FindSprite("Other/big flag")->border, Vec4(8, 4, 8, 4));
}

TEST(Atlases, BadContentIsRefusedWithItsPlace) {
    const struct {
        const char *path, *source, *error;
    } cases[] = {
        {"sprites/A/a.svg", "<svg viewBox=\"0 0 9 9\">\n<rect fill=\"sunn\"/></svg>", "sprites/A/a.svg:2: the palette"},
        {"sprites/A/a.svg", "<svg></svg>", "sprites/A/a.svg:1: the <svg> needs a viewBox"},
        {"sprites/A/a.svg", "<svg viewBox=\"0 0 9 9\">\n<g>\n</svg>", "sprites/A/a.svg:3: this is not well-formed"},
        {"sprites/A/a.svg", R"(<svg viewBox="0 0 9 9"><use href="sprite:A/a"/></svg>)", "sprites/A/a.svg:1: sprites/A"},
        {"a.kerb", "\nsprite \"A\" \"a\" from=\"B/b\"", "a.kerb:2: there is no sprite"},
        {"a.kerb", "model \"w\"\n    Image sprite=\"B/b\"", "a.kerb:2: "},
    };
    for (const auto& [path, source, error] : cases) {
        Build build(Build::Files{{"palette.kerb", kPalette}, {path, source}});
        build.Run();
        // Other messages may come along; one with this start is enough.
        EXPECT_THAT(build.Errors(), testing::Contains(StartsWith(error))) << source;
    }
}

}  // namespace
}  // namespace kerbside::content
