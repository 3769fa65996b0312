#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace kerbside {

class Texture;

struct GlyphPicture {
    Rect bounds;  // In ems from the glyph's origin.
    Rect uv;
};

/// The game's typeface, Global<Font>(), with a fallback that is read only when a character needs it.
///
/// Glyphs are drawn from a sheet of distance fields, so one picture serves every size and outline. Measuring makes
/// none.
class Font {
public:
    static constexpr const char* kMainFile = "Fonts/main.otf";
    static constexpr const char* kFallbackFile = "Fonts/fallback.ttc";

    Font();
    ~Font();

    /// In ems.
    float Advance(char32_t code);

    /// Null for a character that leaves no mark.
    const GlyphPicture* Picture(char32_t code);
    const Texture& Sheet();
    /// The sheet's value at that many ems outside a glyph's edge.
    static float DistanceAt(float ems);
    /// How fast the sheet's value changes along each texture coordinate.
    static Vec2 DistancePerUv();
    /// Starts a new sheet if this one has filled up.
    void EndFrame();

private:
    struct Face {
        const char* file;
        bool tried = false;
        std::string bytes{};
        FT_FaceRec_* face = nullptr;
    };

    FT_FaceRec_* Open(Face& face);
    /// Loads the character into the slot of the face that has it.
    FT_FaceRec_* Load(char32_t code);
    std::optional<GlyphPicture> Render(char32_t code);

    FT_LibraryRec_* library = nullptr;
    Face main{kMainFile}, fallback{kFallbackFile};
    std::unordered_map<char32_t, float> advances;

    std::unique_ptr<Texture> sheet;
    std::unordered_map<char32_t, std::optional<GlyphPicture>> pictures;
    int penX = 0, penY = 0, rowHeight = 0;
    bool full = false;
};

}  // namespace kerbside
