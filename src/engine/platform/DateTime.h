#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kerbside {

/// A local date and time, to the millisecond, in the years 1 to 9999. Arithmetic stops at those ends.
class DateTime {
public:
    /// The earliest there is: 0001-01-01 00:00:00.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// What the WallClock shows.
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }
    /// Reads "2026-01-31 18:05:00" and "2026-01-31". It also takes blanks around them, "/" for "-", "T" for the blank,
    /// single digits, and a time without seconds. Anything else, or a day that does not exist, gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2026-01-31 18:05:00"
    std::string ToText() const;
    /// "2026-01-31"
    std::string ToDateText() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    /// The midnight that began the day.
    DateTime Date() const;

    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
    /// Negative when `earlier` is in fact later. It can be far beyond an int: convert with ToInt.
    double SecondsSince(DateTime earlier) const { return (milliseconds - earlier.milliseconds) / 1000.0; }
    /// How many midnights lie between the two.
    int CalendarDaysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t milliseconds = 0;  // Since the earliest.
};

}  // namespace kerbside
