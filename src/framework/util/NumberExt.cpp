#include "framework/util/NumberExt.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace kerbside::NumberExt {
namespace {

constexpr int kFloatDigits = 7;

/// How many decimals a float of this size is good for; negative if not even its units are.
int SignificantDecimals(float value) {
    return value == 0 ? 0 : kFloatDigits - 1 - static_cast<int>(std::floor(std::log10(std::abs(double{value}))));
}

std::string Shortened(float value, int precise) {
    return value < 1'000'000 ? FormatFixed(value / 1000, precise) + "K" : FormatFixed(value / 1'000'000, precise) + "M";
}

}  // namespace

std::string FormatKM(float value, int precise) {
    return value < 1000 ? FormatPlain(value) : Shortened(value, precise);
}

std::string FormatKM(int value, int precise) {
    return value < 1000 ? std::to_string(value) : Shortened(static_cast<float>(value), precise);
}

std::string FormatHHMMSS(int seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string FormatMMSS(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string FormatPlain(float value) {
    std::string text = FormatFixed(value, std::isfinite(value) ? SignificantDecimals(value) : 0);
    if (text.find('.') == text.npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string FormatFixed(float value, int decimals) {
    if (!std::isfinite(value)) return fmt::format("{}", value);
    decimals = std::clamp(decimals, 0, 50);
    // Round the decimal number that the float stands for: 1.15f lies just below 1.15, yet must give "1.2".
    const int significant = SignificantDecimals(value);
    const double digits = std::round(value * std::pow(10.0, significant));
    const double rounded = std::round(digits / std::pow(10.0, significant - decimals));
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded / std::pow(10.0, decimals), decimals);
}

}  // namespace kerbside::NumberExt
