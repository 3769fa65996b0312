#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Payload.h"

namespace kerbside {

/// A value's text read as a number. What is no such number is logged and gives 0.
namespace ObjectExt {

int ToInt(const Value& value);
float ToFloat(const Value& value);

}  // namespace ObjectExt

namespace StringExt {

/// An element that is no number is logged and gives 0.
std::vector<int> ToIntArray(const std::vector<std::string>& texts);
std::vector<float> ToFloatArray(const std::vector<std::string>& texts);
/// True for any character beyond ASCII.
bool ContainChinese(std::string_view text);
std::string UniformSlash(std::string_view text);
/// The member that an expression's text reads: "level" for "data->city.level".
std::string_view GetVarName(std::string_view expression);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace StringExt

namespace ColorExt {

/// The digit for 0 to 15.
std::string GetHex(int v);
/// Nothing for a character that is no hex digit.
std::optional<int> HexToInt(char digit);
/// "RRGGBB" as a colour with alpha 0; nothing for another text.
std::optional<Color> HexToRGB(std::string_view text);
std::string RGBToHex(Color color);

}  // namespace ColorExt

namespace SystemUtil {

std::string GetDevicelInfo();

}  // namespace SystemUtil
}  // namespace kerbside
