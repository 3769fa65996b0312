/*
 * Measures, fits and paints a string by way of a cached TextLayout. Setters that affect the line
 * breaks go through Changed, which drops the layout and, for the two growing fits, resizes the
 * rectangle. Lines builds the layout again when it is missing or the rectangle's size has changed,
 * and both the character counts and Paint rely on it. Alignment and colours come in only at Paint,
 * so changing them costs no new layout.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"
#include "engine/ui/TextLayout.h"

namespace kerbside {
namespace {

constexpr float kSlack = 0.5f;  // A text in a rectangle of its own measured size must fit.
constexpr float kSmallestScale = 0.3f, kShrinkStep = 0.95f;

}  // namespace

// Defined here, where TextLayout is complete, as the unique_ptr to it requires.
Text::Text() = default;
Text::~Text() = default;

void Text::SetText(std::string value) {
    // Comes before the comparison, so setting the same text again also ends a partial reveal.
    visibleCharacters = kAll;
    if (text == value) return;
    text = std::move(value);
    Changed();
}

void Text::SetFontSize(float value) {
    fontSize = value;
    Changed();
}

void Text::SetAlign(TextAlign horizontal, VerticalAlign vertical) {
    align = horizontal;
    verticalAlign = vertical;
}

void Text::SetFit(TextFit value) {
    fit = value;
    Changed();
}

void Text::Changed() {
    layout.reset();
    // The preferred sizes use layouts of their own, not the one just dropped. Whatever exceeds
    // `maxWidth` is left for Lines to shrink.
    if (fit == TextFit::GrowWidth) Transform().SetWidth(std::min(PreferredWidth(), maxWidth));
    if (fit == TextFit::GrowHeight) Transform().SetHeight(PreferredHeight());
}

float Text::PreferredWidth() const {
    TextLayout lines(text, fontSize);
    lines.Break();
    return lines.size.x;
}

float Text::PreferredHeight() const {
    const bool wraps = fit == TextFit::Wrap || fit == TextFit::GrowHeight;
    TextLayout lines(text, fontSize);
    // The same width and slack as in Lines, so the height is measured for the breaks that will be
    // drawn.
    lines.Break(wraps ? Transform().Width() + kSlack : INFINITY, lineSpacing);
    return lines.size.y;
}

float Text::MeasureWidth(std::string_view plainText, float fontSize) {
    TextLayout lines(plainText, fontSize, false);
    lines.Break();
    return lines.size.x;
}

int Text::CharacterCount() const {
    return static_cast<int>(Lines().characters.size());
}

const TextLayout& Text::Lines() const {
    // Anchors can change the size without a call to Changed, hence the comparison.
    if (layout && layoutSize == Transform().Size()) return *layout;
    layoutSize = Transform().Size();
    layout = std::make_unique<TextLayout>(text, fontSize);
    TextLayout& lines = *layout;
    const Vec2 room = layoutSize + kSlack;
    lines.Break(fit == TextFit::Wrap || fit == TextFit::GrowHeight ? room.x : INFINITY, lineSpacing);

    const bool shrinks = fit == TextFit::Shrink || fit == TextFit::GrowWidth;
    if (shrinks && lines.size.x > room.x) lines.scale = std::max(room.x / lines.size.x, kSmallestScale);
    // Shrinks in steps of 5% until no word is split and the height fits. A lone line is not shrunk
    // for its height. The test precedes the step, so the last one can end slightly below the
    // floor.
    while (fit == TextFit::Wrap && lines.scale > kSmallestScale &&
           (lines.splitsWord || (lines.lineWidths.size() > 1 && lines.size.y * lines.scale > room.y))) {
        lines.scale *= kShrinkStep;
        // The layout is in unscaled units: at a scale of 0.5, room for 300 holds 600 of them.
        lines.Break(room.x / lines.scale, lineSpacing);
    }
    return lines;
}

void Text::Paint(Painter& painter) {
    const TextLayout& lines = Lines();
    const Rect rect = Transform().LocalRect();
    // The enums' order gives shares of 0, 0.5 and 1 of the spare room: text 40 high in a rectangle
    // of 100, set to the middle, starts 30 below the top.
    const float across = 0.5f * static_cast<float>(align), down = 0.5f * static_cast<float>(verticalAlign);
    const float top = rect.max.y - (rect.Size().y - lines.size.y * lines.scale) * down;
    // One pass over the visible characters. Line widths are those of the full text, so letters do
    // not shift during a reveal.
    const auto paint = [&](float grow, float lower, auto colorOf) {
        for (int i = 0, count = VisibleCharacters(); i < count; ++i) {
            const TextLayout::Character& each = lines.characters[i];
            if (each.code <= ' ') continue;
            const float left = rect.min.x + (rect.Size().x - lines.lineWidths[each.line] * lines.scale) * across;
            painter.PaintGlyph(each.code, Vec2{left, top} + (each.origin - Vec2{0, lower}) * lines.scale,
                               each.size * lines.scale, colorOf(each), grow * lines.scale);
        }
    };

    // The colour is the letters' own, not a tint of their outline and tags.
    painter.pen.tint.a *= Alpha();
    // The outline passes finish before the letters start, so no letter is covered by its
    // neighbour's edge.
    if (outlineEnabled && outline > 0) {
        const auto edge = [this](const auto&) { return outlineColor; };
        if (drop > 0) paint(outline, drop, edge);
        paint(outline, 0, edge);
    }
    // Alpha 1, because the pen's tint already carries the fade.
    paint(0, 0, [this](const auto& each) { return each.color.value_or(GetColor().WithAlpha(1)); });
}

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize);
    fields("lineSpacing", lineSpacing);
    fields("align", align);
    fields("verticalAlign", verticalAlign);
    fields("fit", fit);
    fields("maxWidth", maxWidth);
    fields("outline", outline);
    fields("drop", drop);
    fields("outlineColor", outlineColor);
    fields("outlineEnabled", outlineEnabled);
}

KERBSIDE_COMPONENT(Text);

}  // namespace kerbside
