/*
 * Turns UTF-8 text into characters with a size, colour, line and place. The constructor decodes
 * the text and takes out the tags; Break then sets the origins, line widths and total size, with
 * EndOfLine choosing where each line stops. Break must run before those results are read, and may
 * run again with another width, since it starts them afresh. Origins count from the text's top
 * left with y up, so lines further down have lower values. Break works in unscaled units and
 * leaves `scale` to its callers.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <charconv>

#include "engine/core/Globals.h"
#include "engine/ui/Font.h"

namespace kerbside {
namespace {

constexpr float kLineHeight = 1.2f;  // In ems.
constexpr float kBaseline = 0.96f;   // Below the top of the line: capitals and numerals then stand in its middle.
constexpr char32_t kFirstIdeograph = 0x2e80;

bool IsContinuation(char byte) {
    // The bytes of a UTF-8 character after its first have the form 10xxxxxx.
    return (static_cast<uint8_t>(byte) & 0xc0) == 0x80;
}

// The text must not be empty. The lead byte's leading ones announce the length: for C3 A9 that is
// 2, leaving 3 from the lead, and 3 << 6 | 0x29 is U+00E9.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = Utf8Prefix(text, 1);
    const int announced = std::countl_one(lead);
    char32_t code = lead & (0x7fu >> announced);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    // A stray continuation byte, or a length other than the one announced, becomes a question
    // mark. Its bytes are removed all the same, so the caller's loop moves on.
    return length == static_cast<size_t>(announced ? announced : 1) && announced != 1 ? code : U'?';
}

template <class T>
std::optional<T> ParseWhole(std::string_view text, int base) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base);
    // Leftover characters count as failure: "40px" is not a number.
    return error == std::errc{} && end == text.end() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x008000},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500},
    };
    for (const auto& [name, rgb] : kNamed) {
        if (text == name) return Color::FromHex(rgb);
    }
    const auto number = text.starts_with('#') ? ParseWhole<uint32_t>(text.substr(1), 16) : std::nullopt;
    // The length includes the '#', so short forms such as "#fff" are refused. Nine characters
    // carry alpha last: "#ff000080" is red at 128/255.
    if (number && text.size() == 7) return Color::FromHex(*number);
    if (number && text.size() == 9) return Color::FromHex(*number >> 8, static_cast<float>(*number & 255) / 255);
    return {};
}

/// The tags that are open at a place in a text.
struct Tags {
    // Stacks, so that a closing tag brings back the value of the tag around it.
    std::vector<Color> colors;
    std::vector<float> sizes;

    /// Takes a tag off the front of the text, if one that it knows stands there.
    bool Take(std::string_view& text) {
        const size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        // On failure the text is left untouched, and the '<' is then laid out as an ordinary
        // character.
        if (end == text.npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    // An unknown name, a bad value or a closing tag with nothing open gives false, so the tag
    // shows as written.
    bool Apply(std::string_view tag) {
        const auto value = tag.substr(tag.find('=') + 1);
        if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            colors.push_back(*color);
        } else if (const auto size = tag.starts_with("size=") ? ParseWhole<uint16_t>(value, 10) : std::nullopt) {
            sizes.push_back(std::max<float>(*size, 1));
        } else if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
        } else if (tag == "/size" && !sizes.empty()) {
            sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }
};

bool IsBlank(char32_t code) {
    return code == ' ' || code == '\n';
}

}  // namespace

size_t Utf8Prefix(std::string_view text, size_t count) {
    size_t length = 0;
    for (; count > 0 && length < text.size(); --count) {
        do {
            // Takes at least one byte a round, even from malformed text, and stops at the end of
            // the text.
            ++length;
        } while (length < text.size() && IsContinuation(text[length]));
    }
    return length;
}

size_t Utf8Length(std::string_view text) {
    return text.size() - std::count_if(text.begin(), text.end(), IsContinuation);
}

TextLayout::TextLayout(std::string_view text, float fontSize, bool withTags) : baseSize(fontSize) {
    Tags tags;
    while (!text.empty()) {
        if (withTags && tags.Take(text)) continue;
        Character character{.code = TakeCharacter(text), .size = tags.sizes.empty() ? fontSize : tags.sizes.back()};
        // Other control characters, tabs among them, vanish; a newline stays because EndOfLine
        // looks for it.
        if (character.code < ' ' && character.code != '\n') continue;
        if (!tags.colors.empty()) character.color = tags.colors.back();
        if (character.code != '\n') character.advance = Global<Font>().Advance(character.code) * character.size;
        characters.push_back(character);
    }
}

// Returns the index after the line's last character, which is beyond `start` even if the first one
// is too wide; otherwise Break would not advance. With characters 10 wide and a limit of 35, "ab
// cd" passes it at 'c' and breaks before it, leaving "ab " and "cd".
size_t TextLayout::EndOfLine(size_t start, float maxWidth) {
    size_t lastBreak = start;
    float width = 0;
    for (size_t i = start; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        if (code == '\n') return i + 1;
        // A line may break after a space, or before a character from the ideographs on, which need
        // no space.
        if (i > start && (characters[i - 1].code == ' ' || code >= kFirstIdeograph)) lastBreak = i;
        width += characters[i].advance;
        // A space may hang over the edge without causing a break.
        if (width <= maxWidth || code == ' ' || i == start) continue;
        // Added with |= so that one split word marks the whole layout; Text::Lines shrinks on it.
        splitsWord |= lastBreak == start;
        return lastBreak == start ? i : lastBreak;
    }
    return characters.size();
}

void TextLayout::Break(float maxWidth, float lineSpacing) {
    lineWidths.clear();
    size = Vec2{0};
    splitsWord = false;
    // A newline at the very end adds no further line.
    for (size_t start = 0; start < characters.size();) {
        const size_t end = EndOfLine(start, maxWidth);
        float tallest = 0, x = 0, width = 0;
        for (size_t i = start; i < end; ++i) tallest = std::max(tallest, characters[i].size);
        // Extra spacing goes between lines, not above the first: at size 40 and a spacing of 1.5
        // it is 40 * 1.2 * 0.5 = 24.
        if (start > 0) size.y += baseSize * kLineHeight * (lineSpacing - 1);
        for (; start < end; ++start) {
            Character& character = characters[start];
            // Placed by the line's tallest character, so mixed sizes share a baseline.
            character.origin = {x, -size.y - tallest * kBaseline};
            character.line = static_cast<int>(lineWidths.size());
            x += character.advance;
            // Blanks at the end of a line are left out, or they would push centred and
            // right-aligned lines aside. The last line does count them, so measuring "a " includes
            // its space.
            if (!IsBlank(character.code) || end == characters.size()) width = x;
        }
        lineWidths.push_back(width);
        size = {std::max(size.x, width), size.y + tallest * kLineHeight};
    }
}

}  // namespace kerbside
