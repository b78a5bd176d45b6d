#pragma once
// Local dates and times as tick counts (100-nanosecond units since 1 January of year 1, proleptic
// Gregorian calendar), time spans, and the text forms the saves use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    static TimeSpan fromSeconds(double seconds);
    static constexpr TimeSpan fromHours(int h) { return TimeSpan(std::int64_t{h} * 3600 * TicksPerSecond); }

    constexpr std::int64_t ticks() const { return ticks_; }
    // Components, each carrying the sign of the span.
    int days() const { return static_cast<int>(ticks_ / (86400 * TicksPerSecond)); }
    int hours() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int minutes() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
    int seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double totalMinutes() const { return totalSeconds() / 60.0; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t ticks_ = 0;
};

// Dates run from 0001-01-01 to 9999-12-31, the years the text forms hold in four digits;
// arithmetic that would leave that range (a clock thousands of years ahead, a date read from a
// crafted save) stops at its ends, so every date written reads back.
class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    static DateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);

    constexpr std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    DateTime date() const;  // midnight of the same day

    DateTime operator+(TimeSpan s) const;
    DateTime operator-(TimeSpan s) const;
    TimeSpan operator-(DateTime other) const;
    // The same moment moved into the calendar's range.
    DateTime clamped() const;
    bool inCalendar() const { return ticks_ >= MinTicks && ticks_ <= MaxTicks; }
    DateTime addSeconds(double s) const { return *this + TimeSpan::fromSeconds(s); }
    DateTime addDays(int d) const {
        return *this + TimeSpan(std::int64_t{d} * 86400 * TimeSpan::TicksPerSecond);
    }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Patterns: yyyy, MM, dd, HH, mm, ss; every other character is copied. A moment outside the
    // calendar is written as its nearest end.
    std::string format(std::string_view pattern) const;
    std::string toDateText() const { return format("yyyy-MM-dd"); }
    std::string toDateTimeText() const { return format("yyyy-MM-dd HH:mm:ss"); }
    // A general date parser: "yyyy-MM-dd", "yyyy-MM-dd HH:mm[:ss[.fff]]", with '-' or '/' between
    // date fields and ' ' or 'T' before the time; one- or two-digit fields. Nothing on failure.
    static std::optional<DateTime> parse(std::string_view text);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);

private:
    struct Civil {
        int year, month, day;
    };
    Civil civil() const;
    std::int64_t ticks_ = 0;
};

}  // namespace engine
