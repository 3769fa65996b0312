/*
 * Draws random integers, floats and yes/no decisions. The float draw scales its bounds to whole
 * numbers, lets the integer draw choose and divides the result back, so both follow the same rule
 * for the bounds. Ratio compares an integer draw with a threshold.
 */
#include "framework/util/RandomExt.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/util/NumberExt.h"

namespace kerbside::RandomExt {
namespace {

// Counts the digits after the point in the plain text: 2 for "0.25", 0 for "5".
int DecimalsOf(float value) {
    const std::string text = NumberExt::FormatPlain(value);
    const size_t point = text.find('.');
    return point == text.npos ? 0 : static_cast<int>(text.size() - point - 1);
}

}  // namespace

int GenerateValue(int a, int b) {
    if (a == b) {
        log::Warning("error, generateValue input is not valid, v1:{}, v2:{}", a, b);
        return a;
    }
    return Random::Range(std::min(a, b), std::max(a, b));
}

float GenerateValue(float a, float b, unsigned short precision) {
    constexpr float kLargestBound = 1e9f;
    constexpr int kMostDecimals = 30;
    const float largest = std::max(std::abs(a), std::abs(b));
    if (largest > kLargestBound) {
        // Too large for any grid. Spanned in double, which the widest floats cannot overflow.
        const float low = std::min(a, b), high = std::max(a, b);
        const auto value = static_cast<float>(low + (double{high} - low) * Random::Value());
        // Rounding to float can land on the upper bound, which must stay excluded, so that case
        // steps down to the next float.
        return value < high || low == high ? value : std::nextafter(high, low);
    }

    // The grid gets only as fine as the scaled bounds fit into an int.
    const int decimals =
        std::min<int>(precision > 0 ? precision : std::max(DecimalsOf(a), DecimalsOf(b)), kMostDecimals);
    float scale = 1;
    // With a largest bound of 500 the scale stops at 1000000, since one more step would give 5e9,
    // above the 1e9 limit.
    for (int i = 0; i < decimals && largest * scale * 10 <= kLargestBound; ++i) scale *= 10;
    // Bounds 0.5 and 1.25 give two decimals: the draw runs from 50 to 124, the result from 0.5 to
    // 1.24.
    return static_cast<float>(GenerateValue(ToInt(a * scale), ToInt(b * scale))) / scale;
}

bool Ratio(float r) {
    if (r < 0 || r > 1) {
        log::Error("error, r should [0,1]");
        return false;
    }
    for (const int steps : {100, 1000, 10000}) {
        const auto grid = static_cast<float>(steps);
        // The first grid whose step is not above r is used. For 0.25, a draw from 0 to 99 must be
        // below 25; for 1 it is below 100 every time. A ratio of 0 passes no grid and ends in the
        // error below.
        if (r >= 1 / grid) return GenerateValue(0, steps) < ToInt(r * grid);
    }
    log::Error("r should at least>=0.0001");
    return false;
}

}  // namespace kerbside::RandomExt
