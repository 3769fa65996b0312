/*
 * Paints a grid of shapes into one texture and tells callers where in it a stamp lies. Paint turns
 * a point of a cell into alpha and brightness, mostly by way of the distance functions before it,
 * and StampSheet runs it over the texels inside the cells' margins. A stamp's enum value is its
 * cell number, counted row by row from v = 0, so the sheet's constructor and StampRegion have to
 * agree on that arithmetic.
 */
#include "engine/render/Stamps.h"

#include "engine/core/Globals.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace kerbside {
namespace {

constexpr int kColumns = 4, kCell = 128, kSide = kColumns * kCell;
constexpr int kMargin = 4;  // Keeps neighbours out of the smaller mipmaps.
// One texel in shape units: 120 texels span -1 to 1, which makes about 0.017.
constexpr float kTexel = 2.0f / (kCell - 2 * kMargin);
// The grid has 16 cells; a stamp beyond them would have a region outside the texture.
static_assert(EnumNames(Stamp{}).size() <= kColumns * kColumns);

// Shapes are drawn from -1 to 1, mostly as a signed distance to their outline: negative inside.

float Fill(float distance, float softness = kTexel) {
    // This is 0.5 on the outline and reaches 1 and 0 at 0.75 of `softness` inside and outside it,
    // so by default an edge is one and a half texels wide.
    return Clamp01(0.5f - distance / (1.5f * softness));
}

float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::distance(p, centre) - radius;
}

/// A stroke whose radius changes from one end to the other.
float Stroke(Vec2 p, Vec2 from, Vec2 to, float fromRadius, float toRadius) {
    // The clamp rounds the ends off. The two ends must differ, or this divides zero by zero.
    const float t = Clamp01(glm::dot(p - from, to - from) / glm::dot(to - from, to - from));
    return Circle(p, Mix(from, to, t), Mix(fromRadius, toRadius, t));
}

float Cloud(Vec2 p) {
    // The smallest of several distances is the distance to the shapes joined together.
    return std::min({Circle(p, {0, 0.3f}, 0.56f), Circle(p, {-0.48f, -0.02f}, 0.46f), Circle(p, {0.5f, 0.04f}, 0.44f),
                     Circle(p, {-0.2f, -0.42f}, 0.42f), Circle(p, {0.3f, -0.38f}, 0.42f)});
}

float Star(Vec2 p) {
    const float sector = glm::radians(72.0f);
    // Folds the five arms onto half of the upper one. A point at 80 degrees from the top becomes
    // 116, wraps to 44 and ends up 8 degrees off the arm.
    const float angle = std::abs(Wrap(std::atan2(p.x, p.y) + sector / 2, sector) - sector / 2);
    return Stroke(Vec2(std::sin(angle), std::cos(angle)) * glm::length(p), {0, 0}, {0, 0.86f}, 0.5f, 0.1f);
}

float Drop(Vec2 p) {
    return std::min(Circle(p, {0, -0.4f}, 0.55f), Stroke(p, {0, -0.2f}, {0, 0.9f}, 0.51f, 0.04f));
}

struct Texel {
    float alpha;
    float brightness = 1;
};

Texel Paint(Stamp stamp, Vec2 p) {
    const float r = glm::length(p);
    const Vec2 folded = glm::abs(p);
    const float falloff = Clamp01(1 - r);
    switch (stamp) {
    // The brightness comes from the same cloud moved up and to the left, which leaves a darker rim
    // at the lower right.
    case Stamp::Puff: return {Fill(Cloud(p), 0.06f), Mix(0.86f, 1.0f, Fill(Cloud(p + Vec2(0.1f, -0.2f)), 0.12f))};
    case Stamp::Glow: return {falloff * falloff * (3 - 2 * falloff)};
    case Stamp::Disc: return {Fill(r - 0.96f)};
    case Stamp::Ring: return {Fill(r - 0.96f) * std::max(Fill(0.82f - r), 0.35f * Clamp01((r - 0.5f) / 0.32f))};
    case Stamp::Star: return {Fill(Star(p)), Mix(0.86f, 1.0f, Fill(Star(p) + 0.09f))};
    case Stamp::Sparkle:
        // An exponent below 1 bends the sides inwards: the shape reaches about 0.95 along the
        // axes, but only 0.29 in x and y on the diagonal.
        return {std::max(Fill(std::pow(folded.x, 0.58f) + std::pow(folded.y, 0.58f) - 0.97f, 0.04f),
                         0.5f * falloff * falloff)};
    case Stamp::Square: return {Fill(glm::length(glm::max(folded - 0.75f, 0.0f)) - 0.2f)};
    case Stamp::Streak: return {Fill(folded.x - 0.75f * (1 - p.y * p.y), 0.3f) * Clamp01(4 * (1 - folded.y))};
    case Stamp::Coin: {
        const float grooves = std::min(std::abs(r - 0.6f) - 0.05f, Stroke(p, {0, -0.26f}, {0, 0.26f}, 0.09f, 0.09f));
        return {Fill(r - 0.96f), std::min(Mix(1.0f, 0.8f, Fill(grooves)), Mix(0.62f, 1.0f, Fill(r - 0.84f)))};
    }
    case Stamp::Heart: {
        const Vec2 half{folded.x, p.y};
        return {Fill(Stroke(half, {0.43f, 0.33f}, {0, -0.7f}, 0.5f, 0.12f))};
    }
    case Stamp::Drop: return {Fill(Drop(p)), Mix(0.88f, 1.0f, Fill(Circle(p, {-0.18f, -0.3f}, 0.2f)))};
    case Stamp::Gem: {
        // The largest of the distances to several straight edges keeps only what lies within all
        // of them.
        const float outline =
            std::max({p.y - 0.72f, 0.7f * (folded.x + p.y) - 0.86f, 0.77f * folded.x - 0.64f * p.y - 0.58f});
        const bool central = folded.x < 0.33f * (p.y + 0.9f);
        const float facet = (p.y > 0.26f ? 0.9f : 0.78f) + (central ? 0.1f : 0);
        return {Fill(outline), Mix(0.5f, facet, Fill(outline + 0.1f))};
    }
    case Stamp::Bubble:
        return {std::max(Fill(r - 0.96f) * (0.18f + 0.8f * std::pow(r, 8.0f)), Fill(Circle(p, {-0.36f, 0.4f}, 0.16f)))};
    case Stamp::Flame: return {Fill(Drop({p.x + 0.09f * (p.y + 1) * std::sin(p.y * 5), p.y}) + 0.04f, 0.07f)};
    case Stamp::Snore: {
        // The mirrored point draws the top and bottom bars in one stroke; the diagonal needs the
        // real one.
        const float letter = std::min(Stroke(folded, {0, 0.55f}, {0.48f, 0.55f}, 0, 0),
                                      Stroke(p, {-0.48f, -0.55f}, {0.48f, 0.55f}, 0, 0));
        return {Fill(letter - 0.3f), Mix(0.25f, 1.0f, Fill(letter - 0.17f))};
    }
    case Stamp::Rays:
        return {falloff * Mix(Clamp01(0.5f + 2 * std::sin(12 * std::atan2(p.x, p.y))), 1.0f, falloff * falloff)};
    }
    return {0};
}

struct StampSheet {
    Texture texture{kSide, kSide, {}, {.mipmaps = true}};

    StampSheet() {
        uint8_t* out = texture.EditPixels().data();
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Samples the middle of the texel. Column 3 of a cell lands at -1.008, in the
                // margin, and column 4 at -0.992, inside.
                const Vec2 p = (Vec2(x % kCell, y % kCell) + 0.5f - kCell / 2.0f) * kTexel;
                const bool inMargin = std::max(std::abs(p.x), std::abs(p.y)) > 1;
                const Texel texel =
                    inMargin ? Texel{0} : Paint(static_cast<Stamp>(y / kCell * kColumns + x / kCell), p);
                // The colour is premultiplied, as the texture's mipmaps need.
                const float grey = texel.brightness * texel.alpha;
                out = std::ranges::copy(ToRgba8({grey, grey, grey, texel.alpha}), out).out;
            }
        }
    }
};

}  // namespace

const Texture& StampTexture() {
    return Global<StampSheet>().texture;
}

Rect StampRegion(Stamp stamp) {
    const int index = static_cast<int>(stamp);
    // Stamp 5 is in column 1 of row 1, so its corner is at (128, 128) and its region runs from
    // 132/512 to 252/512 both ways.
    const Vec2 corner(index % kColumns * kCell, index / kColumns * kCell);
    return {(corner + Vec2(kMargin)) / Vec2(kSide), (corner + Vec2(kCell - kMargin)) / Vec2(kSide)};
}

}  // namespace kerbside
