#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace kerbside {

struct TextLayout;

enum class TextAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };
/// What a text does about its rectangle.
enum class TextFit {
    Shrink,      // Keeps its lines, and gets smaller if they are too wide.
    Wrap,        // Breaks lines at the width, and gets smaller if they are too high.
    Overflow,    // Ignores the size.
    GrowWidth,   // Sets the width to that of the text, up to `maxWidth`; beyond that it gets smaller.
    GrowHeight,  // Breaks lines at the width and sets the height.
};
constexpr auto EnumNames(TextAlign) {
    return std::array{"left", "centre", "right"};
}
constexpr auto EnumNames(VerticalAlign) {
    return std::array{"top", "middle", "bottom"};
}
constexpr auto EnumNames(TextFit) {
    return std::array{"shrink", "wrap", "overflow", "growWidth", "growHeight"};
}

/// UTF-8 text in the game's one typeface. It understands `<color=#rrggbb>`, `<size=40>` and their closing tags.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    float FontSize() const { return fontSize; }
    void SetFontSize(float value);
    void SetAlign(TextAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle);
    void SetFit(TextFit value);

    /// The outline keeps its own colour, and fades with the text.
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value) { outlineColor = value; }
    void SetOutlineWidth(float value) { outline = value; }
    bool IsOutlineEnabled() const { return outlineEnabled; }
    void SetOutlineEnabled(bool value) { outlineEnabled = value; }

    /// The width of its longest line at full size, unwrapped.
    float PreferredWidth() const;
    /// Its height at full size, wrapped if it wraps.
    float PreferredHeight() const;
    /// The width of plain text, in which tags mean nothing.
    static float MeasureWidth(std::string_view plainText, float fontSize);

    /// The characters that show, without tags.
    int CharacterCount() const;
    /// Shows only the first so many, each in its final place. SetText shows all again.
    void SetVisibleCharacters(int count) { visibleCharacters = count; }
    int VisibleCharacters() const { return std::min(visibleCharacters, CharacterCount()); }
    /// The lines as they are drawn in the present rectangle.
    const TextLayout& Lines() const;

    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;

private:
    static constexpr int kAll = 1 << 30;

    void OnLoaded() override { Changed(); }
    void Changed();

    std::string text;
    float fontSize = 40, lineSpacing = 1, maxWidth = 1e6f;
    TextAlign align = TextAlign::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    TextFit fit = TextFit::Shrink;
    float outline = 0, drop = 0;  // The outline's width, and how much further it reaches downwards.
    Color outlineColor{0, 0, 0, 1};
    bool outlineEnabled = true;
    int visibleCharacters = kAll;

    mutable std::unique_ptr<TextLayout> layout;  // Made when it is needed, for a rectangle of `layoutSize`.
    mutable Vec2 layoutSize{0};
};

}  // namespace kerbside
