/*
 * Does calendar arithmetic on one number, the milliseconds since the start of year 1. It is kept
 * between 0 and the end of year 9999, so plain division and remainder split it into days and times
 * without a negative case. Parsing checks its fields strictly before it uses the constructor,
 * which is lenient.
 */
#include "engine/platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/platform/WallClock.h"

namespace kerbside {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last millisecond of year 9999.
constexpr int64_t kLatest = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kDay - 1;

chrono::year_month_day CalendarDay(int64_t milliseconds) {
    return kFirstDay + chrono::days(milliseconds / kDay);
}

/// Takes up to `digits` digits off the front; -1 if there are none.
int TakeNumber(std::string_view& text, size_t digits) {
    // The search gives npos when there are digits to the end, and the size then wins. Of "20245"
    // with 4 digits, the 5 stays behind and fails as a separator.
    const size_t count = std::min({text.find_first_not_of("0123456789"), text.size(), digits});
    int number = count > 0 ? 0 : -1;
    for (char digit : text.substr(0, count)) number = number * 10 + (digit - '0');
    text.remove_prefix(count);
    return number;
}

/// Takes one of the separators and the two-digit number after it; -1 if either is missing.
int TakeField(std::string_view& text, std::string_view separators) {
    if (text.empty() || separators.find(text.front()) == text.npos) return -1;
    text.remove_prefix(1);
    return TakeNumber(text, 2);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::sys_days firstOfMonth = chrono::year(std::clamp(year, 1, 9999)) / std::clamp(month, 1, 12) / 1;
    // Days are counted on from the first of the month, so 30 February 2023 becomes 2 March. Hours,
    // minutes and seconds run over likewise, while year and month are clamped.
    const int64_t days = (firstOfMonth - kFirstDay).count() + int64_t{day} - 1;
    milliseconds = std::clamp<int64_t>(days * kDay + hour * kHour + minute * kMinute + second * kSecond, 0, kLatest);
}

DateTime DateTime::Now() {
    return Global<WallClock>().Now();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    // For blank text npos + 1 wraps to 0, which leaves nothing, and the year fails.
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);

    const int year = TakeNumber(text, 4);
    const int month = TakeField(text, "-/");
    const int day = TakeField(text, "-/");
    const bool hasTime = !text.empty();
    // A time needs hour and minute, but may leave out the seconds: "2024-05-06 07:08" ends in :00.
    const int hour = hasTime ? TakeField(text, " T") : 0;
    const int minute = hasTime ? TakeField(text, ":") : 0;
    const int second = text.empty() ? 0 : TakeField(text, ":");
    // Less 1, a year, month or day of 0 turns negative like a missing field, so one test catches
    // both. Leftover text is refused too.
    if (!text.empty() || std::min({year - 1, month - 1, day - 1, hour, minute, second}) < 0) return std::nullopt;
    // Refuses 30 February, which the constructor would carry into March.
    if (!(chrono::year(year) / month / day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToText() const {
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateText(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateText() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(milliseconds).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(milliseconds % kDay / kHour);
}

int DateTime::Minute() const {
    return static_cast<int>(milliseconds % kHour / kMinute);
}

int DateTime::Second() const {
    return static_cast<int>(milliseconds % kMinute / kSecond);
}

int DateTime::Millisecond() const {
    return static_cast<int>(milliseconds % kSecond);
}

DateTime DateTime::Date() const {
    DateTime midnight = *this;
    midnight.milliseconds -= milliseconds % kDay;
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamping does not stop a NaN, and rounding one gives no defined number.
    if (std::isnan(seconds)) return *this;
    DateTime later;
    // Clamped before rounding, so even infinity lands on an end of the range. A double holds whole
    // milliseconds of this size exactly.
    later.milliseconds = std::llround(std::clamp<double>(milliseconds + seconds * kSecond, 0, kLatest));
    return later;
}

int DateTime::CalendarDaysSince(DateTime earlier) const {
    // Counts midnights, not spans of 24 hours: from 23:59 to 00:01 is 1. It is negative if
    // `earlier` is on a later day.
    return static_cast<int>(milliseconds / kDay - earlier.milliseconds / kDay);
}

}  // namespace kerbside
