/*
 * Gathers quads in one list of vertices and indices, and draws them in Flush with a single shader.
 * Each vertex carries the pen's settings as they were when it was painted, so tint, clip, sweep
 * and grayness can change without a new draw call. Only a lack of picture slots starts a new
 * batch. Batches are consecutive runs of indices, which keeps the order of drawing equal to the
 * order of painting.
 */
#include "engine/ui/Painter.h"

#include <GLES3/gl3.h>

#include "engine/core/Globals.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"

namespace kerbside {
namespace {

// The canvas has its origin in the middle of the screen: on a screen 800 wide, x = 400 becomes 1,
// the right edge. The locations must match kAttributes in Flush, and `trim` joins lip and gloss
// with the sweep and the softness.
constexpr std::string_view kVertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec4 aPlace;
layout(location = 1) in vec4 aSweep;
layout(location = 2) in vec4 aClip;
layout(location = 3) in vec4 aForm;
layout(location = 4) in vec2 aTrim;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aEdgeColor;
layout(location = 7) in vec4 aStyle;
out vec4 place, color;
out vec2 fromCentre;
flat out vec4 clip, form, trim, edgeColor, style;

void main() {
    place = aPlace;
    fromCentre = aSweep.xy;
    clip = aClip;
    form = aForm;
    trim = vec4(aTrim, aSweep.zw);
    color = aColor;
    edgeColor = aEdgeColor;
    style = aStyle;
    gl_Position = vec4(2.0 * aPlace.xy / screenSize, 0.0, 1.0);
})";

// style.x picks the source: 0 to 2 a picture, 3 the glyphs, 4 a shape; the limits lie halfway
// between. Colours are multiplied by their alpha throughout, so an additive quad only has to put
// out an alpha of 0. Gradients are taken ahead of the branches, since GLSL leaves implicit ones
// undefined where neighbouring pixels branch differently. For the sweep, atan gets x before y,
// which puts zero at the top and runs clockwise; a negative share mirrors x.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture0, picture1, picture2, glyphs;
in vec4 place, color;
in vec2 fromCentre;
flat in vec4 clip, form, trim, edgeColor, style;
out vec4 result;

float Box(vec2 point, vec2 halfSize, float radius) {
    radius = clamp(radius, 0.0, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(point) - halfSize + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

float Inside(float distance, float edge) {
    return clamp(0.5 - distance / edge, 0.0, 1.0);
}

// Towards the cool grey of an unavailable control. Dark lines keep their colour.
vec3 Gray(vec3 rgb, float alpha) {
    float light = dot(rgb, vec3(0.3, 0.59, 0.11)) / max(alpha, 0.001);
    vec3 gray = min(light * 1.15, 0.55 + 0.3 * light) * vec3(0.975, 1.0, 1.06);
    return mix(rgb, gray * alpha, style.y * smoothstep(0.2, 0.3, light));
}

vec4 PaintShape(vec2 point, float pixel) {
    float blur = trim.w;
    float distance = Box(point, form.xy, form.z);
    float whole = blur > 0.0 ? smoothstep(blur, -blur, distance) : Inside(distance, pixel);
    float face = form.w > 0.0 ? Inside(distance + form.w, pixel) : whole;

    vec2 inner = form.xy - form.w;
    float radius = form.z - form.w;
    vec3 rgb = color.rgb;
    if (trim.x > 0.0) {
        float lip = 1.0 - Inside(Box(point - vec2(0.0, trim.x), inner + vec2(pixel, 0.0), radius), pixel);
        float pale = min(rgb.r, min(rgb.g, rgb.b));
        rgb = mix(rgb, rgb * mix(vec3(0.76 + 0.14 * pale * pale), rgb, 0.15), point.y < 0.0 ? lip : 0.0);
    }
    if (trim.y > 0.0) {
        float band = min(0.2 * inner.y, 9.0);
        float side = max(0.55 * min(radius, inner.y), 8.0);
        float gloss = Box(point - vec2(0.0, inner.y - 1.7 * band), vec2(inner.x - side, band), band);
        rgb = mix(rgb, vec3(1.0), trim.y * Inside(gloss, pixel));
    }
    return vec4(rgb, 1.0) * color.a * face + vec4(edgeColor.rgb, 1.0) * edgeColor.a * (whole - face);
}

void main() {
    vec2 uv = place.zw;
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    float pixel = max(sqrt(0.5 * (dot(dx, dx) + dot(dy, dy))), 1e-6);
    float sweepPixel = max(length(dFdx(fromCentre)), 1e-6);
    vec4 tint = vec4(color.rgb, 1.0) * color.a;

    vec4 paint;
    if (style.x > 3.5) {
        paint = PaintShape(uv, pixel);
    } else if (style.x > 2.5) {
        // form.xy turns texture coordinates into the units of the glyph's distances.
        float edge = sqrt(0.5 * (dot(dx * form.xy, dx * form.xy) + dot(dy * form.xy, dy * form.xy)));
        paint = tint * Inside(trim.w - textureLod(glyphs, uv, 0.0).r, max(edge, 1e-4));
    } else {
        // A little sharper than the mipmaps would be by themselves.
        dx *= 0.75;
        dy *= 0.75;
        paint = tint * (style.x < 0.5 ? textureGrad(picture0, uv, dx, dy)
                      : style.x < 1.5 ? textureGrad(picture1, uv, dx, dy) : textureGrad(picture2, uv, dx, dy));
    }

    if (trim.z < 1.0) {
        float turn = fract(atan(sign(trim.z) * fromCentre.x, fromCentre.y) / 6.2831853);
        paint *= Inside((turn - abs(trim.z)) * 6.2831853 * length(fromCentre), sweepPixel);
    }
    vec2 within = step(clip.xy, place.xy) * step(place.xy, clip.zw);
    result = vec4(Gray(paint.rgb, paint.a), paint.a * (1.0 - style.z)) * within.x * within.y;
})";

// Clamped first, because a channel outside 0 to 1 would not fit a byte.
std::array<uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<uint8_t>(ToInt(Clamp01(channel) * 255 + 0.5f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

}  // namespace

Painter::Painter() : program(kVertexShader, kFragmentShader) {}

// The shader works out the shape from distances, so the texture coordinates hold canvas units from
// the middle in place of a share of a picture.
void Painter::PaintShape(const Rect& rect, const Shape& shape) {
    const Vec2 half = rect.Size() * 0.5f;
    Vertex vertex = Begin(kShape, shape.face);
    // Begin tints only the face, so the outline is tinted here.
    vertex.edgeColor = ToBytes(shape.outlineColor * pen.tint);
    vertex.form = {half, shape.radius, shape.outline};
    vertex.trim = {shape.lip, shape.gloss};
    vertex.softness = shape.blur;
    const float margin = shape.blur + 2;  // Room for the soft edge.
    // Rectangle and coordinates grow by the same margin, which leaves the shape its size. One of
    // 100 by 40 with a blur of 4 gets a quad of 112 by 52, with coordinates from -56 to 56 across.
    AddRect({rect.min - margin, rect.max + margin}, {-half - margin, half + margin}, vertex);
}

void Painter::PaintSprite(const Rect& rect, const Sprite& sprite, const Rect& part) {
    AddRect(rect, {PointIn(sprite.uv, part.min), PointIn(sprite.uv, part.max)}, Begin(SlotFor(TextureOf(sprite)), {}));
}

// A glyph's bounds are in shares of the font size, measured from the origin. A character without a
// picture draws nothing.
void Painter::PaintGlyph(char32_t code, Vec2 origin, float fontSize, Color color, float grow) {
    Font& font = Global<Font>();
    const GlyphPicture* glyph = font.Picture(code);
    if (!glyph) return;
    Vertex vertex = Begin(kGlyphs, color);
    vertex.form = {font.DistancePerUv(), 0, 0};
    // Growth is turned into the same shares: 2 units at size 40 are 0.05.
    vertex.softness = Font::DistanceAt(grow / fontSize);
    AddRect({origin + glyph->bounds.min * fontSize, origin + glyph->bounds.max * fontSize}, glyph->uv, vertex);
}

// Bypasses AddRect, so the pen's crop has no effect here, though its clip still does. The corners
// must be four, in order around the edge, for CloseQuad to join them.
void Painter::PaintQuad(const Quad& quad, const Texture& texture, bool additive) {
    const uint8_t slot = SlotFor(texture);
    for (const Quad::Corner& corner : quad.corners) {
        Vertex vertex = Begin(slot, corner.color);
        vertex.position = pen.toCanvas * Vec3{Vec2{corner.position}, 1};
        vertex.uv = corner.uv;
        vertex.style[2] = additive;
        vertices.push_back(vertex);
    }
    CloseQuad();
}

// Finds the texture among the slots of the last batch, or takes the first free one. Earlier
// batches are not searched, as drawing there would put the quad beneath later ones. After A, B, C
// and A again, a texture D opens a second batch. Call this before adding the quad's indices,
// because a new batch begins at their present end. The texture is kept by address and must live
// until Flush.
uint8_t Painter::SlotFor(const Texture& texture) {
    auto& pictures = batches.back().pictures;
    for (uint8_t slot = 0; slot < kPictureSlots; ++slot) {
        if (!pictures[slot]) pictures[slot] = &texture;
        if (pictures[slot] == &texture) return slot;
    }
    batches.push_back({indices.size(), {&texture}});
    return kFirstPicture;
}

// Copies the pen, so later changes to it leave this vertex alone.
Painter::Vertex Painter::Begin(uint8_t source, Color color) const {
    return {.sweep = pen.sweep,
            .clip = {pen.clip.min, pen.clip.max},
            .color = ToBytes(color * pen.tint),
            .style = {source, pen.gray, 0, 0}};
}

// Crops in the pen's space, where the sides are still straight, while the clip is left to the
// shader because it is in canvas units.
void Painter::AddRect(const Rect& rect, const Rect& uv, Vertex vertex) {
    const Rect shown{glm::max(rect.min, pen.crop.min), glm::min(rect.max, pen.crop.max)};
    // Also keeps the division below from meeting a size of zero.
    if (shown.Size().x <= 0 || shown.Size().y <= 0) return;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 point = PointIn(shown, corner);
        vertex.position = pen.toCanvas * Vec3{point, 1};
        // Measured against the uncropped rectangle, so a picture is cut and not squeezed: with
        // half the width cropped away on the right, the right corners take the fraction 0.5.
        vertex.uv = PointIn(uv, (point - rect.min) / rect.Size());
        vertex.fromCentre = point - pen.centre;
        vertices.push_back(vertex);
    }
    CloseQuad();
}

// Joins the last four vertices into two triangles along a diagonal. With eight vertices in the
// list, the indices added are 4, 5, 6 and 4, 6, 7.
void Painter::CloseQuad() {
    const auto first = static_cast<uint32_t>(vertices.size() - 4);
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Painter::Flush(Vec2 screenSize) {
    using gl::Number;
    // The first two entries each read four floats across neighbouring fields: position with uv,
    // and fromCentre with sweep and softness. Those fields of Vertex must therefore stay together
    // and in order.
    static constexpr gl::Attribute kAttributes[] = {
        {0, 4, Number::Float, offsetof(Vertex, position)},     {1, 4, Number::Float, offsetof(Vertex, fromCentre)},
        {2, 4, Number::Float, offsetof(Vertex, clip)},         {3, 4, Number::Float, offsetof(Vertex, form)},
        {4, 2, Number::Float, offsetof(Vertex, trim)},         {5, 4, Number::UnitByte, offsetof(Vertex, color)},
        {6, 4, Number::UnitByte, offsetof(Vertex, edgeColor)}, {7, 4, Number::Byte, offsetof(Vertex, style)},
    };
    static constexpr const char* kSamplers[] = {"picture0", "picture1", "picture2", "glyphs"};
    if (indices.empty()) return;

    program.Use();
    glUniform2f(program.Uniform("screenSize"), screenSize.x, screenSize.y);
    // Each sampler reads the texture unit of its own slot number, with the glyphs after the
    // pictures.
    for (int slot = 0; slot <= kGlyphs; ++slot) glUniform1i(program.Uniform(kSamplers[slot]), slot);
    array.Attach(vertexBuffer, sizeof(Vertex), kAttributes);
    vertexBuffer.Upload(vertices);
    indexBuffer.Upload(indices);
    const Texture& glyphs = Global<Font>().Sheet();
    glyphs.Bind(kGlyphs);
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        // Slots that were not used get the glyph sheet, so that no sampler is left with a texture
        // from elsewhere.
        for (int slot = 0; slot < kPictureSlots; ++slot) {
            (batch.pictures[slot] ? *batch.pictures[slot] : glyphs).Bind(slot);
        }
        const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        gl::DrawTriangles(batch.firstIndex, end - batch.firstIndex);
    }

    vertices.clear();
    indices.clear();
    // One empty batch has to remain, since SlotFor looks at the last one without asking whether
    // there is any.
    batches.assign(1, {});
    Global<Font>().EndFrame();
}

}  // namespace kerbside
