/*
 * Reads glyphs through FreeType, measures their advances and packs them as distance fields on one
 * sheet texture. Advances and pictures are cached per character, failures included, and both start
 * from Load, which picks the face. Once the sheet is full no further pictures are made until
 * EndFrame discards it, so those already handed out stay valid until then. Advances outlive the
 * sheet.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace kerbside {
namespace {

constexpr int kEm = 64;         // Texels.
constexpr int kSpread = 16;     // How far the field reaches to each side of the edge.
constexpr int kOversample = 3;  // Glyphs are rasterised this much larger, and measured there.
constexpr int kSheetWidth = 2048, kSheetHeight = 1024;
constexpr float kFar = 1e9f;

/// One axis of the squared Euclidean distance transform, by the lower envelope of parabolas.
class DistanceScan {
public:
    // Replaces each value by the least height[v] + (i - v)^2 along the line. The first loop stacks
    // the parabolas that are lowest somewhere, with the place where each takes over; the second
    // reads them off. For {0, far, far, 4} the second parabola takes over at 13 / 6, giving {0, 1,
    // 4, 4}. Columns first and rows second add up to the squared distance in the plane.
    void operator()(float* line, int count, int stride) {
        heights.resize(count);
        vertices.resize(count);
        starts.resize(count);
        int top = -1;
        for (int i = 0; i < count; ++i) {
            heights[i] = line[i * stride];
            // A far cell is no source and adds no parabola. If the whole line is far, it stays as
            // it was.
            if (heights[i] >= kFar) continue;
            float start = -kFar;
            for (; top >= 0; --top) {
                const int v = vertices[top];
                start = (heights[i] - heights[v] + static_cast<float>(i * i - v * v)) / static_cast<float>(2 * (i - v));
                // A newcomer that takes over no later than the top one began hides it entirely, so
                // the top one is popped.
                if (start > starts[top]) break;
            }
            vertices[++top] = i;
            starts[top] = top == 0 ? -kFar : start;
        }
        for (int i = 0, k = 0; top >= 0 && i < count; ++i) {
            while (k < top && starts[k + 1] < static_cast<float>(i)) ++k;
            line[i * stride] = heights[vertices[k]] + static_cast<float>((i - vertices[k]) * (i - vertices[k]));
        }
    }

private:
    std::vector<float> heights, starts;
    std::vector<int> vertices;
};

/// The squared distance to the nearest pixel inside the glyph (or outside it), at the middle of each texel of a field
/// `columns` by `rows` that has the bitmap kSpread from its top left.
std::vector<float> SquaredDistances(const FT_Bitmap& bitmap, int columns, int rows, bool toInside) {
    constexpr int kMargin = kSpread * kOversample;
    const int width = columns * kOversample, height = rows * kOversample;
    std::vector<float> grid(static_cast<size_t>(width) * height, toInside ? kFar : 0);
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const float cover = bitmap.buffer[y * bitmap.pitch + x] / 255.0f;
            // Partial cover places the edge within the pixel: a cover of 0.2 puts the inside about
            // 0.3 pixels from its middle, stored as 0.09. Half covered or more counts as 0.
            const float share = toInside ? cover : 1 - cover, gap = std::max(0.5f - share, 0.0f);
            grid[(y + kMargin) * width + x + kMargin] = share > 0 ? gap * gap : kFar;
        }
    }
    DistanceScan scan;
    for (int x = 0; x < width; ++x) scan(&grid[x], height, width);
    std::vector<float> field;
    // Just the middle row of each three is needed for the field, so the other rows are never
    // scanned.
    for (int y = kOversample / 2; y < height; y += kOversample) {
        scan(&grid[static_cast<size_t>(y) * width], width, 1);
        for (int x = kOversample / 2; x < width; x += kOversample) field.push_back(grid[y * width + x]);
    }
    return field;
}

}  // namespace

Font::Font() {
    FT_Init_FreeType(&library);
}

Font::~Font() {
    // This also frees the faces, which still read from their `bytes`; those members are destroyed
    // after this body has run.
    FT_Done_FreeType(library);
}

FT_Face Font::Open(Face& face) {
    // One attempt per file: a failure is remembered as null, and is neither read nor logged again.
    if (std::exchange(face.tried, true)) return face.face;
    face.bytes = Resources::ReadBytes(face.file).value_or("");
    // FreeType does not copy the data, so the bytes must stay put in the Face for as long as it is
    // open.
    const auto* bytes = reinterpret_cast<const FT_Byte*>(face.bytes.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(face.bytes.size()), 0, &face.face) != 0) {
        log::Error("The font {} cannot be read", face.file);
        return face.face = nullptr;
    }
    FT_Set_Pixel_Sizes(face.face, 0, kEm * kOversample);
    return face.face;
}

FT_Face Font::Load(char32_t code) {
    FT_Face face = Open(main);
    // Index 0 means that the main face lacks the character. If the fallback cannot be opened, the
    // main face stays and supplies its missing-glyph shape.
    if (face && FT_Get_Char_Index(face, code) == 0 && Open(fallback)) face = fallback.face;
    return face && FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 ? face : nullptr;
}

float Font::Advance(char32_t code) {
    // Half an em stands in for a character that cannot be loaded, and is kept as its width.
    const auto [entry, isNew] = advances.try_emplace(code, 0.5f);
    if (const FT_Face face = isNew ? Load(code) : nullptr) {
        // The linear advance is in 16.16 fixed-point pixels at 192 pixels to the em, so 96 pixels
        // come out as 0.5.
        entry->second = static_cast<float>(face->glyph->linearHoriAdvance) / (65536.0f * kEm * kOversample);
    }
    return entry->second;
}

const GlyphPicture* Font::Picture(char32_t code) {
    const auto [entry, isNew] = pictures.try_emplace(code);
    if (isNew) entry->second = Render(code);
    return entry->second ? &*entry->second : nullptr;
}

std::optional<GlyphPicture> Font::Render(char32_t code) {
    const FT_Face face = Load(code);
    if (!face || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0) return {};

    // The extra 1 makes room for the remainder of the division: a bitmap 100 pixels wide takes 33
    // + 1 + 32 = 66 texels, margins included.
    const int columns = static_cast<int>(bitmap.width) / kOversample + 1 + 2 * kSpread;
    const int rows = static_cast<int>(bitmap.rows) / kOversample + 1 + 2 * kSpread;
    if (penX + columns > kSheetWidth) {
        penX = 0;
        // The next row starts below the tallest glyph of the one just closed.
        penY += std::exchange(rowHeight, 0);
    }
    full |= penY + rows > kSheetHeight;
    if (full) return {};

    const std::vector<float> outside = SquaredDistances(bitmap, columns, rows, true);
    const std::vector<float> inside = SquaredDistances(bitmap, columns, rows, false);
    Sheet();
    const std::span<uint8_t> texels = sheet->EditPixels();
    for (int i = 0; i < columns * rows; ++i) {
        // Positive outside the glyph and negative inside, in texels. The edge is stored as 0.5,
        // and 8 texels outside it as 0.5 - 8 / 32 = 0.25, or 64 of 255; beyond 16 texels the value
        // is clamped.
        const float beyond = (std::sqrt(outside[i]) - std::sqrt(inside[i])) / kOversample;
        texels[(penY + i / columns) * kSheetWidth + penX + i % columns] =
            static_cast<uint8_t>(RoundToInt(255 * Clamp01(0.5f - beyond / (2 * kSpread))));
    }

    const Vec2 topLeft =
        Vec2{face->glyph->bitmap_left, face->glyph->bitmap_top} / float{kOversample} + Vec2{-kSpread, kSpread};
    const Vec2 sheetSize{kSheetWidth, kSheetHeight};
    // Bounds run upwards but the sheet's rows run downwards, so the lower corner gets the larger
    // v.
    const GlyphPicture picture{{(topLeft - Vec2{0, rows}) / float{kEm}, (topLeft + Vec2{columns, 0}) / float{kEm}},
                               {Vec2{penX, penY + rows} / sheetSize, Vec2{penX + columns, penY} / sheetSize}};
    penX += columns;
    rowHeight = std::max(rowHeight, rows);
    return picture;
}

const Texture& Font::Sheet() {
    if (!sheet) {
        sheet =
            std::make_unique<Texture>(kSheetWidth, kSheetHeight, std::vector<uint8_t>{}, TextureOptions{.channels = 1});
    }
    return *sheet;
}

float Font::DistanceAt(float ems) {
    constexpr float kFaintest = 0.08f;  // Leaves room for the soft edge.
    // 0.1 em is 6.4 texels, so the value there is 0.5 - 0.2 = 0.3. The floor is reached at 0.21
    // em, and wider outlines grow no further.
    return std::max(0.5f - ems * kEm / (2 * kSpread), kFaintest);
}

Vec2 Font::DistancePerUv() {
    // The value changes by 1/32 per texel, hence by 64 across the sheet's width and 32 across its
    // height.
    return Vec2{kSheetWidth, kSheetHeight} / (2.0f * kSpread);
}

void Font::EndFrame() {
    if (!std::exchange(full, false)) return;
    // Sheet, pictures and pen go together, because each uv refers to a place on the old sheet.
    sheet.reset();
    pictures.clear();
    penX = penY = rowHeight = 0;
}

}  // namespace kerbside
