/*
 * Finds the price of each decoration's icon and draws it as a badge in the icon's lower right
 * corner. DecorationPrices gathers table rows from statements and from a CSV file into a map by
 * icon name. DrawPriceBadge composes an SVG for one price, expands its sprites, rasterises it
 * through the build's cache and blends the result into the icon. A price type other than the two
 * known here leaves the icon untouched.
 */
#include "contentc/models/PriceBadges.h"

#include "contentc/interface/Svg.h"
#include "contentc/tables/Csv.h"

namespace kerbside::content {
namespace {

constexpr int kVersion = 1;  // Raise it when the drawing of a badge changes.
// Compared with the priceType column. A missing type reads as 0, which matches neither and gives
// no badge.
constexpr int kDiamonds = 1, kAdvert = 2;
constexpr float kBadgeShare = 0.46f;  // Of the icon's shorter side.

// Numerals as strokes in a cell 10 wide and 18 high, from the top left.
constexpr std::string_view kNumerals[] = {
    "M5 0C1.5 0 0 4 0 9S1.5 18 5 18 10 14 10 9 8.5 0 5 0Z",
    "M2 3.5 6 0V18",
    "M0.5 4C1 1.5 3 0 5 0S9.5 1.5 9.5 4.5C9.5 9 3 12 0 18H10",
    "M0.5 2C1.5 .7 3 0 5 0 7.5 0 9.5 1.5 9.5 4.3S7.5 8.5 4.5 8.5C8 8.5 10 10.5 10 13.3S8 18 5 18C3 18 1 17 0 15.5",
    "M7.5 18V0L0 12.5H10",
    "M9.5 0H1.5L.7 8C2 7.2 3.5 6.8 5 6.8 8 6.8 10 9 10 12.3S8 18 5 18C3 18 1 17 0 15.5",
    "M8.7 1C7.8 .3 6.7 0 5.7 0 2 0 0 4 0 10.5 0 15.5 2 18 5 18S10 15.5 10 12.5 8 7 5 7 .5 9 .2 11.5",
    "M0 0H10L3.5 18",
    // The eight's path is one string, wrapped. NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
    "M5 8.5C2.2 8.5 .5 7 .5 4.25S2.2 0 5 0 9.5 1.5 9.5 4.25 7.8 8.5 5 8.5C1.8 8.5 0 10.5 0 13.25S1.8 18 5 18 10 16 10 "
    "13.25 8.2 8.5 5 8.5Z",
    "M1.3 17C2.2 17.7 3.3 18 4.3 18 8 18 10 14 10 7.5 10 2.5 8 0 5 0S0 2.5 0 5.5 2 11 5 11 9.5 9 9.8 6.5",
};
static_assert(std::size(kNumerals) == 10);
constexpr float kCellWidth = 10, kCellHeight = 18, kAdvance = 14;

std::string Hex(Color color) {
    // Clamping comes first because a channel above 1 could need three digits and spoil the colour.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

/// White numerals outlined in ink, centred on `centre` of a drawing 64 wide; none if they would be too small to read.
std::string Numerals(int amount, Vec2 centre, Color ink) {
    constexpr float kHeight = 22, kWidest = 54, kSmallest = 14;
    const std::string digits = std::to_string(amount);
    const float width = kAdvance * static_cast<float>(digits.size() - 1) + kCellWidth;
    // Height sets the limit for short numbers, width for long ones. Three digits are 38 wide and
    // get 22 / 18, the full height; five are 66 wide and come out about 14.7 high; six would be
    // about 12.2, below kSmallest, and are left out.
    const float scale = std::min(kHeight / kCellHeight, kWidest / width);
    // A negative amount must leave here, as its minus sign has no entry in kNumerals.
    if (amount < 0 || scale * kCellHeight < kSmallest) return {};
    std::string paths;
    for (size_t i = 0; i < digits.size(); ++i) {
        paths += fmt::format(R"svg(<path transform="translate({} 0)" d="{}"/>)svg", kAdvance * static_cast<float>(i),
                             kNumerals[digits[i] - '0']);
    }
    // The strokes are drawn twice, wide in ink and then narrow in white, which leaves a rim of (8
    // - 3.6) / 2 = 2.2 before scaling. As all the ink lies below all the white, no digit's rim
    // covers its neighbour.
    return fmt::format(R"svg(<g transform="translate({} {}) scale({})" fill="none" stroke-linejoin="round" )svg"
                       R"(stroke-linecap="round"><g stroke="{}" stroke-width="8">{}</g>)"
                       R"(<g stroke="#ffffff" stroke-width="3.6">{}</g></g>)",
                       centre.x - width * scale / 2, centre.y - kCellHeight * scale / 2, scale, Hex(ink), paths, paths);
}

/// The badge in a drawing of 64 by 64, or nothing.
std::string BadgeSvg(const DecorationPrice& price, Color ink) {
    std::string inside;
    if (price.type == kDiamonds) {
        inside = R"(<use href="sprite:diamond" x="0" y="3" width="64" height="64"/>)" +
                 Numerals(price.amount, {32, 37}, ink);
    } else if (price.type == kAdvert) {
        inside = R"(<use href="sprite:advert" x="0" y="8" width="64" height="64"/>)";
    } else {
        return {};
    }
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64">)" + inside + "</svg>";
}

/// Lays `over` on `under` with its top left at (left, top); both have straight alpha.
void Blend(const Bitmap& over, Bitmap& under, int left, int top) {
    for (int y = 0; y < over.height; ++y) {
        for (int x = 0; x < over.width; ++x) {
            // Pixels that fall outside `under` are skipped, so the badge may overhang.
            if (left + x < 0 || left + x >= under.width || top + y < 0 || top + y >= under.height) continue;
            const auto* from =
                reinterpret_cast<const uint8_t*>(&over.rgba[4 * (static_cast<size_t>(y) * over.width + x)]);
            auto* to =
                reinterpret_cast<uint8_t*>(&under.rgba[4 * (static_cast<size_t>(top + y) * under.width + left + x)]);
            // `b` is the part of the lower pixel that still shows. Colours are weighted by these
            // shares and divided by their sum, so a clear pixel's hidden colour does not bleed in;
            // where both are clear, the division by zero is avoided.
            const float a = from[3] / 255.0f, b = to[3] / 255.0f * (1 - a), sum = a + b;
            if (sum <= 0) continue;
            for (int c = 0; c < 3; ++c) to[c] = static_cast<uint8_t>(RoundToInt((from[c] * a + to[c] * b) / sum));
            to[3] = static_cast<uint8_t>(RoundToInt(sum * 255));
        }
    }
}

// A missing or non-numeric cell counts as 0.
int Whole(const Record& row, std::string_view column) {
    const Value* cell = Find(row, column);
    return cell && cell->IfNumber() ? ToInt(*cell->IfNumber()) : 0;
}

}  // namespace

std::map<std::string, DecorationPrice, std::less<>> DecorationPrices(const Build& build) {
    std::vector<Record> rows;
    for (const Statement* row : build.Statements("row")) {
        if (!row->values.empty() && row->values[0].ToText() == "decoration_part") rows.push_back(row->named);
    }
    constexpr std::string_view kFile = "tables/decoration_part.csv";
    if (const std::string* csv = build.Source(kFile)) {
        try {
            for (Csv::Row& row : ReadCsv(kFile, *csv).rows) rows.push_back(std::move(row.cells));
        } catch (const Error&) {  // The tables' step reports it.
        }
    }
    std::map<std::string, DecorationPrice, std::less<>> prices;
    for (const Record& row : rows) {
        const Value* icon = Find(row, "iconName");
        // Rows of the CSV file come after those of statements, so for an icon named in both the
        // file's price wins.
        if (icon) prices[icon->ToText()] = {Whole(row, "priceType"), Whole(row, "price")};
    }
    return prices;
}

void DrawPriceBadge(Build& build, const DecorationPrice& price, Color ink, Bitmap& icon, Where where) {
    const std::string svg = BadgeSvg(price, ink);
    if (svg.empty()) return;
    // An icon whose shorter side is 128 gets a badge of 59 pixels. The lower bound of 1 keeps tiny
    // icons from asking for an empty picture.
    const int side = std::max(RoundToInt(static_cast<float>(std::min(icon.width, icon.height)) * kBadgeShare), 1);
    const std::string expanded = SvgExpander(build).Expand(svg, where);
    // The key holds the expanded drawing and its size, so a change in what the sprites expand to
    // makes a new picture, while icons with equal badges share one.
    const std::string png = build.Cached(fmt::format("badge {} {} {}", kVersion, side, expanded),
                                         [&] { return Rasterise(expanded, side, side, where); });
    const std::optional<Bitmap> badge = Bitmap::FromPng(png);
    if (!badge) Fail(where, "rsvg-convert made no picture of the price badge");
    Blend(*badge, icon, icon.width - side, icon.height - side);
}

}  // namespace kerbside::content
