#pragma once

#include <string>

/// Number and time texts for the counters, free of locale.
namespace kerbside::NumberExt {

/// Plain below 1000, then "1.3K" and "2.5M" with `precise` decimals.
std::string FormatKM(float value, int precise);
std::string FormatKM(int value, int precise);
/// "01:01:01"
std::string FormatHHMMSS(int seconds);
/// "62:05": the minutes are not capped.
std::string FormatMMSS(int seconds);

/// Up to seven significant digits, without an exponent or closing zeros.
std::string FormatPlain(float value);
/// Exactly `decimals` decimals; a half rounds away from zero.
std::string FormatFixed(float value, int decimals);

}  // namespace kerbside::NumberExt
