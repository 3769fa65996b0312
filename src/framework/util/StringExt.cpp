/*
 * Converts between text, numbers and colours. Every number goes through Parse: single values are
 * first written out as text, lists are read element by element, and text that does not fit is
 * logged and becomes 0. The colour functions read hex text digit by digit and report a bad digit
 * as an empty optional, without logging.
 */
#include "framework/util/StringExt.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "framework/util/NumberExt.h"

namespace kerbside {
namespace {

/// The number that the whole text spells, blanks aside; else 0, logged after `logPrefix`.
template <class Number>
Number Parse(std::string_view text, std::string_view logPrefix) {
    // For blank text the search gives npos, and adding 1 wraps it to 0. The text is then empty,
    // and from_chars reports an error.
    std::string_view digits = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t\r\n"), digits.size()));
    // from_chars accepts a minus sign but no plus sign.
    if (digits.starts_with('+')) digits.remove_prefix(1);

    Number number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be used up. As an int, "12abc" stops at the letter and "3.7" at the
    // point, so both are logged and give 0. A number out of range sets the error.
    if (error == std::errc{} && end == digits.data() + digits.size()) return number;
    log::Error("{}\"{}\" is not such a number", logPrefix, text);
    return 0;
}

// Gives one number per text in the same order, since a text that fails still takes its place as 0.
// An empty list is logged and gives an empty result.
template <class Number>
std::vector<Number> ParseAll(const std::vector<std::string>& texts, std::string_view logPrefix) {
    if (texts.empty()) log::Error("error, input stringArray is null or length=0");
    std::vector<Number> numbers;
    numbers.reserve(texts.size());
    for (const std::string& text : texts) numbers.push_back(Parse<Number>(text, logPrefix));
    return numbers;
}

// A float of 2.5 becomes "2.5", so ToInt logs it and gives 0 and does not cut it to 2.
std::string TextOf(const Value& value) {
    if (value.Is<int>()) return std::to_string(value.AsInt());
    if (value.Is<float>()) return NumberExt::FormatPlain(value.AsFloat());
    if (value.Is<double>()) return fmt::format("{}", value.AsDouble());
    return value.Is<std::string>() ? value.AsText() : "";
}

}  // namespace

int ObjectExt::ToInt(const Value& value) {
    return Parse<int>(TextOf(value), "error, ex:");
}

float ObjectExt::ToFloat(const Value& value) {
    return Parse<float>(TextOf(value), "error, ex:");
}

std::vector<int> StringExt::ToIntArray(const std::vector<std::string>& texts) {
    return ParseAll<int>(texts, "StringArrayToIntArray exception:");
}

std::vector<float> StringExt::ToFloatArray(const std::vector<std::string>& texts) {
    return ParseAll<float>(texts, "StringArrayToFloatArray exception:");
}

bool StringExt::ContainChinese(std::string_view text) {
    // The byte is taken as unsigned because a plain char may be signed and would then never reach
    // 128.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 128; });
}

std::string StringExt::UniformSlash(std::string_view text) {
    return ReplaceAll(text, "\\", "/");
}

std::string_view StringExt::GetVarName(std::string_view expression) {
    // One character of each separator is enough, as the cut comes after the last one. Without a
    // separator npos + 1 wraps to 0 and the whole text is returned.
    return expression.substr(expression.find_last_of(".>:") + 1);
}

std::string StringExt::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again and replacing
    // "a" with "aa" ends. An empty `from` leaves the text as it is.
    for (size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ColorExt::GetHex(int v) {
    // Clamping keeps the result to a single digit: 20 gives "F".
    return fmt::format("{:X}", std::clamp(v, 0, 15));
}

std::optional<int> ColorExt::HexToInt(char digit) {
    int value = 0;
    if (std::from_chars(&digit, &digit + 1, value, 16).ec != std::errc{}) return std::nullopt;
    return value;
}

// Only the first six characters count: "FF8000CC" reads as "FF8000", while a leading "#" fails as
// a bad digit.
std::optional<Color> ColorExt::HexToRGB(std::string_view text) {
    if (text.size() < 6) return std::nullopt;
    uint32_t rgb = 0;
    for (const char digit : text.substr(0, 6)) {
        const std::optional<int> value = HexToInt(digit);
        if (!value) return std::nullopt;
        rgb = rgb * 16 + *value;
    }
    return Color::FromHex(rgb, 0);
}

std::string ColorExt::RGBToHex(Color color) {
    // Clamping keeps a channel within two digits: 0.2 gives 51, written "33", and 1.5 gives "FF".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string SystemUtil::GetDevicelInfo() {
    return " 设备名称：" + Device::Get().name;
}

}  // namespace kerbside
