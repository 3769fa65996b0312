#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace kerbside {

/// The finite number that the whole text spells, or nothing.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace kerbside
