#pragma once

#include <map>
#include <string>

#include "contentc/Build.h"
#include "contentc/interface/Bitmap.h"

namespace kerbside::content {

/// What one variant of a decoration costs, as its row in the decoration_part table says.
struct DecorationPrice {
    int type = 0;  // 0 free, 1 diamonds, 2 an advert.
    int amount = 0;
};

/// The prices of the variants, by the names of their icons: from `row "decoration_part"` and the table's CSV file.
/// Rows that the table will refuse are left to it to report.
std::map<std::string, DecorationPrice, std::less<>> DecorationPrices(const Build& build);

/// Draws over the bottom right corner of an icon what the variant costs, so that the chooser tells it before a tap: a
/// diamond with the price on it, or an advert. A free variant has no badge. The outline of the badge's numerals is
/// `ink`.
void DrawPriceBadge(Build& build, const DecorationPrice& price, Color ink, Bitmap& icon, Where where);

}  // namespace kerbside::content
