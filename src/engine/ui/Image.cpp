/*
 * Turns sprites and rounded shapes into calls on a Painter, and passes their settings through
 * Fields. Both Paint methods first change the painter's pen (tint, and as needed crop and sweep),
 * then hand over rectangles in local space; they do not put the pen back. Partly filled images are
 * cut through the pen or by shortening the rectangle, so the painter knows nothing of fill
 * methods.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Painter.h"

namespace kerbside {
namespace {

// Carries a sprite through a text field as "atlas/name". In reading, an empty path clears the
// sprite without complaint, while a path that finds nothing also clears it but fails.
void DescribeSprite(Fields& fields, const Sprite*& sprite) {
    std::string path = sprite ? sprite->atlas + "/" + sprite->name : "";
    fields("sprite", path);
    if (!fields.IsReading()) return;
    sprite = path.empty() ? nullptr : FindSprite(path);
    if (!sprite && !path.empty()) fields.Fail("there is no sprite \"" + path + "\"");
}

// Cuts the rectangle and the picture at four places along each axis and paints the nine pieces
// between them. The border holds left, bottom, right and top in that order.
void PaintSliced(Painter& painter, const Rect& rect, const Sprite& sprite) {
    const Vec2 low{sprite.border.x, sprite.border.y}, high{sprite.border.z, sprite.border.w};
    // Borders that do not fit get smaller together, so that corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, 0.001f);
    // With borders of 20 on both sides and a rectangle 30 wide, room.x is 0.75, so each border
    // becomes 15 and the middle column has no width, which the painter leaves out.
    const float scale = std::min({room.x, room.y, 1.0f});
    const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // These use the unscaled borders, so a corner that is drawn smaller still shows its whole
    // picture.
    const Vec2 parts[] = {Vec2{0}, low / sprite.size, 1.0f - high / sprite.size, Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            painter.PaintSprite({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, sprite,
                                {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

// Scales the proportions until the tighter axis is full. A square of 50 in a rectangle of 200 by
// 100 has room for 4 and 2, so it becomes 100 by 100 about the centre.
Rect FitInside(const Rect& rect, Vec2 proportions) {
    const Vec2 room = rect.Size() / proportions;
    const Vec2 half = proportions * std::min(room.x, room.y) * 0.5f;
    return {rect.Centre() - half, rect.Centre() + half};
}

}  // namespace

UiMaterial LoadUiMaterial(std::string_view resource) {
    if (resource == "Materials/GrayM") return UiMaterial::Gray;
    return resource == "Materials/GuideMask1" ? UiMaterial::Highlight : UiMaterial::Default;
}

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("material", material);
    fields("takesTouches", takesTouches);
}

void Image::SetNativeSize() {
    if (sprite) Transform().SetSize(sprite->size);
}

void Image::SetFillMethod(Fill method, bool reversed) {
    fill = method;
    fillReversed = reversed;
}

void Image::Paint(Painter& painter) {
    if ((!sprite && spriteOnly) || (fill != Fill::None && fillAmount == 0)) return;
    const bool sliced = sprite && sprite->border != Vec4{0};
    Rect rect = Transform().LocalRect();
    if (sprite && keepAspect && !sliced) rect = FitInside(rect, sprite->size);

    Painter::Pen& pen = painter.pen;
    pen.tint = pen.tint * GetColor();
    if (fill == Fill::Radial && fillAmount < 1) {
        // The sign carries the direction: a quarter in reverse becomes -0.25.
        pen.sweep = fillReversed ? -fillAmount : fillAmount;
        pen.centre = rect.Centre();
    } else if (fill != Fill::None && fillAmount < 1) {
        const int axis = fill == Fill::Horizontal ? 0 : 1;
        const float length = rect.Size()[axis] * fillAmount;
        // Moves one edge of a rectangle so that `keep` is left, measured from the side where the
        // fill begins.
        const auto cut = [&, whole = rect](Rect& part, float keep) {
            (fillReversed ? part.min : part.max)[axis] = fillReversed ? whole.max[axis] - keep : whole.min[axis] + keep;
        };
        // A shape keeps its round end, once it is long enough to have one.
        const float shortest = std::min({2 * shape.radius, rect.Size().x, rect.Size().y});
        // A sprite is cropped, not squeezed. A bar of 100 by 20 with radius 10 has a shortest
        // length of 20: half full, its shape is just made 50 long; at a tenth it is made 20 long
        // and cropped to 10.
        if (sprite || length < shortest) cut(pen.crop, length);
        if (!sprite) cut(rect, std::max(length, shortest));
    }

    if (!sprite) return painter.PaintShape(rect, shape);
    sliced ? PaintSliced(painter, rect, *sprite) : painter.PaintSprite(rect, *sprite);
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeSprite(fields, sprite);
    // This comes before the field is read, so that a value given in the content has the last word.
    spriteOnly |= sprite && fields.IsReading();
    fields("spriteOnly", spriteOnly);
    // An instruction more than a setting: it is not stored, but resizes the rectangle at once, and
    // so must follow the sprite.
    if (fields.Has("nativeSize")) {
        bool nativeSize = false;
        fields("nativeSize", nativeSize);
        if (nativeSize) SetNativeSize();
    }
    fields("keepAspect", keepAspect);
    fields("face", shape.face);
    fields("radius", shape.radius);
    fields("outline", shape.outline);
    fields("outlineColor", shape.outlineColor);
    fields("lip", shape.lip);
    fields("gloss", shape.gloss);
    fields("blur", shape.blur);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("fillReversed", fillReversed);
}

KERBSIDE_COMPONENT(Image);

void RawImage::Paint(Painter& painter) {
    constexpr float kMostRepeats = 64;
    const Vec2 span = uvRect.Size();
    // Being negated, this test also turns away a span that is not a number. The upper limit bounds
    // the loops below to 65 copies along each axis.
    if (!sprite || !(span.x > 0 && span.y > 0 && span.x < kMostRepeats && span.y < kMostRepeats)) return;
    const Rect rect = Transform().LocalRect();
    // Whole repeats are dropped from the start, as they change nothing. A rectangle 100 wide with
    // u from 0.25 to 2.25 gets tiles 50 wide, the first of them 12.5 to the left of its edge,
    // three in all.
    const Vec2 tile = rect.Size() / span, start = glm::fract(uvRect.min);
    painter.pen.tint = painter.pen.tint * GetColor();
    // Trims the copies that stick out at the edges.
    painter.pen.crop = rect;
    for (int y = 0; static_cast<float>(y) < start.y + span.y; ++y) {
        for (int x = 0; static_cast<float>(x) < start.x + span.x; ++x) {
            const auto corner = [&](int column, int row) { return rect.min + (Vec2{column, row} - start) * tile; };
            painter.PaintSprite({corner(x, y), corner(x + 1, y + 1)}, *sprite);
        }
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeSprite(fields, sprite);
    fields("uvMin", uvRect.min);
    fields("uvMax", uvRect.max);
}

KERBSIDE_COMPONENT(RawImage);

}  // namespace kerbside
