/*
 * Converts between one 64-bit tick count and calendar fields or text. fromParts turns a date into
 * a day number and adds the time of day. civil() undoes the day number for the date getters, while
 * the time getters take remainders of the tick count directly. format clamps the moment and fills
 * a pattern from those getters, and parse checks the fields it reads before handing them to
 * fromParts. Span arithmetic saturates at the 64-bit ends; only clamped() brings a result back
 * into the calendar.
 */
#include "engine/clock/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {
constexpr std::int64_t TicksPerDay = 86400 * TimeSpan::TicksPerSecond;

// Days from 0001-01-01 for a civil date (after H. Hinnant's days_from_civil, shifted to year 1).
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years are counted from March here, so the leap day falls at the very end of a year.
    // 2024-03-01 gives era 5, yoe 24, doy 0 and doe 8766, hence day 738945.
    y -= m <= 2;
    // The 399 makes the division round down for negative years, which keeps yoe within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The fraction yields the days before a month counted from March: 0 for March, 31 for April,
    // 61 for May.
    const unsigned doy = static_cast<unsigned>((153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1);
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t fromEpoch1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return fromEpoch1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

// Sums of tick counts stop at the ends of what 64 bits hold instead of wrapping.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
std::int64_t saturatingSub(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Taking away a negative number can only overflow upwards, hence the ends are swapped compared
    // with the sum.
    return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
}  // namespace

TimeSpan TimeSpan::fromSeconds(double seconds) {
    const double ticks = seconds * TicksPerSecond;
    // 2^63 ticks, the first value beyond the range; NaN reads as no time.
    constexpr double limit = 9.223372036854775808e18;
    // The negated comparison is also true for NaN. Both range checks must precede the rounding,
    // whose result is not defined for values that 64 bits cannot hold.
    if (!(ticks > -limit)) return TimeSpan(std::isnan(ticks) ? 0 : std::numeric_limits<std::int64_t>::min());
    if (!(ticks < limit)) return TimeSpan(std::numeric_limits<std::int64_t>::max());
    // Rounds to the nearest tick instead of cutting off: 1.6 ticks become 2.
    return TimeSpan(static_cast<std::int64_t>(std::llround(ticks)));
}

DateTime DateTime::operator+(TimeSpan s) const {
    return DateTime(saturatingAdd(ticks_, s.ticks()));
}

DateTime DateTime::operator-(TimeSpan s) const {
    return DateTime(saturatingSub(ticks_, s.ticks()));
}

TimeSpan DateTime::operator-(DateTime other) const {
    return TimeSpan(saturatingSub(ticks_, other.ticks_));
}

DateTime DateTime::clamped() const {
    return DateTime(std::clamp(ticks_, MinTicks, MaxTicks));
}

bool DateTime::isLeapYear(int year) {
    // 2024 and 2000 are leap years, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isLeapYear(year)) return 29;
    return days[(month - 1) % 12];
}

// Fields are summed without a range check, so an hour of 24 lands on midnight of the next day.
// Callers with untrusted fields must check them first, as parse does.
DateTime DateTime::fromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    const std::int64_t days = daysFromCivil(year, month, day);
    const std::int64_t secs = std::int64_t{hour} * 3600 + minute * 60 + second;
    return DateTime(days * TicksPerDay + secs * TimeSpan::TicksPerSecond +
                    std::int64_t{millisecond} * 10'000);
}

DateTime::Civil DateTime::civil() const {
    // The inverse of daysFromCivil, for tick counts from 0 up. Day 738945 gives z 739251, era 5
    // and doe 8766, which leads back to 2024-03-01.
    const std::int64_t z = ticks_ / TicksPerDay - 719162 + 719468;  // days since 0000-03-01
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Removes the leap days before dividing by 365. The last term keeps the final day of an era in
    // year 399: (146096 - 100 + 4 - 1) / 365 is 399, not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + static_cast<int>(era) * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous March-based year, so they get their
    // civil year back here.
    return {y + (m <= 2), m, d};
}

int DateTime::year() const {
    return civil().year;
}
int DateTime::month() const {
    return civil().month;
}
int DateTime::day() const {
    return civil().day;
}
int DateTime::hour() const {
    return static_cast<int>(ticks_ % TicksPerDay / (3600 * TimeSpan::TicksPerSecond));
}
int DateTime::minute() const {
    // No need to strip the date first: a day is a whole number of minutes, so the remainder is
    // unaffected by it.
    return static_cast<int>(ticks_ / (60 * TimeSpan::TicksPerSecond) % 60);
}
int DateTime::second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::millisecond() const {
    return static_cast<int>(ticks_ / 10'000 % 1000);
}
DateTime DateTime::date() const {
    return DateTime(ticks_ - ticks_ % TicksPerDay);
}

std::string DateTime::format(std::string_view pattern) const {
    // Recurses once at most, because the clamped moment is inside the calendar. This also keeps
    // the year to four digits.
    if (!inCalendar()) return clamped().format(pattern);
    const Civil c = civil();
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy")) {
            out += fmt::format("{:04}", c.year);
            i += 4;
        } else if (rest.starts_with("MM")) {
            out += fmt::format("{:02}", c.month);
            i += 2;
        } else if (rest.starts_with("dd")) {
            out += fmt::format("{:02}", c.day);
            i += 2;
        } else if (rest.starts_with("HH")) {
            out += fmt::format("{:02}", hour());
            i += 2;
        } else if (rest.starts_with("mm")) {
            out += fmt::format("{:02}", minute());
            i += 2;
        } else if (rest.starts_with("ss")) {
            out += fmt::format("{:02}", second());
            i += 2;
        } else {
            // Incomplete tokens end up here too, so a single "M" is copied as it stands.
            out += pattern[i++];
        }
    }
    return out;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    std::size_t pos = 0;
    auto skipSpaces = [&] {
        while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
    };
    // Stops after maxDigits and leaves further digits unread, so "123" in a two-digit field fails
    // at the separator that follows.
    auto number = [&](int maxDigits, int& value) {
        int digits = 0;
        value = 0;
        while (pos < text.size() && digits < maxDigits &&
               std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos++] - '0');
            ++digits;
        }
        return digits > 0;
    };
    // Moves on only when a character matches, which lets the same helper test for optional parts.
    auto expect = [&](std::string_view chars) {
        if (pos < text.size() && chars.find(text[pos]) != std::string_view::npos) {
            ++pos;
            return true;
        }
        return false;
    };

    skipSpaces();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (!number(4, y) || !expect("-/") || !number(2, mo) || !expect("-/") || !number(2, d))
        return std::nullopt;
    if (pos < text.size() && (text[pos] == ' ' || text[pos] == 'T')) {
        ++pos;
        skipSpaces();
        // A date followed by just a space or 'T' is accepted and means midnight.
        if (pos < text.size()) {
            if (!number(2, h) || !expect(":") || !number(2, mi)) return std::nullopt;
            if (expect(":")) {
                if (!number(2, s)) return std::nullopt;
                if (expect(".")) {
                    int frac = 0, digits = 0;
                    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
                        // Digits after the third are read but dropped: ".1239" gives 123
                        // milliseconds.
                        if (digits < 3) frac = frac * 10 + (text[pos] - '0');
                        ++digits;
                        ++pos;
                    }
                    // Pads short fractions, so ".5" becomes 500 milliseconds.
                    for (int k = digits; k < 3; ++k) frac *= 10;
                    ms = frac;
                }
            }
        }
    }
    skipSpaces();
    if (pos != text.size()) return std::nullopt;
    // The month is checked before daysInMonth uses it as an index. The time fields need no lower
    // bound, as number() cannot produce a negative value.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > daysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
        return std::nullopt;
    return fromParts(y, mo, d, h, mi, s, ms);
}

}  // namespace engine
