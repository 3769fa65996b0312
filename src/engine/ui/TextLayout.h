#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace kerbside {

/// A text broken into lines, from (0, 0) downwards.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        float size = 0;
        std::optional<Color> color;  // From a tag.
        float advance = 0;
        Vec2 origin{0};  // On the baseline, with the line starting at x = 0.
        int line = 0;
    };

    /// Reads the text; until Break is called it has no lines.
    TextLayout(std::string_view text, float fontSize, bool withTags = true);

    /// Breaks it at its line feeds, and wherever else it must to stay within `maxWidth`.
    void Break(float maxWidth = INFINITY, float lineSpacing = 1);

    std::vector<Character> characters;
    std::vector<float> lineWidths;
    Vec2 size{0};
    bool splitsWord = false;  // A word was wider than a whole line.
    float scale = 1;          // At which it fits its rectangle.

private:
    size_t EndOfLine(size_t start, float maxWidth);

    float baseSize;
};

/// The number of bytes of the first `count` characters of UTF-8 text.
size_t Utf8Prefix(std::string_view text, size_t count);
size_t Utf8Length(std::string_view text);

}  // namespace kerbside
