/*
 * Converts between internet date-time text and a `Timestamp`. Parsing runs in two stages:
 * `parseLocalDateTime` checks and reads the first 19 characters, then `parseInternetDateTime`
 * reads the zone and subtracts its offset to reach UTC. Both reject by returning nothing.
 * Formatting goes the other way, dropping fractions of a second and ending in "Z".
 */
#include "model/internet_date_time.hpp"

#include "model/local_date_time.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace daruvel {

namespace {

// text[at, at + width) read as a decimal number; -1 unless each of them is an ASCII digit.
int decimalAt(std::string_view text, std::size_t at, std::size_t width)
{
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        // Unsigned subtraction wraps for characters below '0' ('/' gives 4294967295), so the
        // single test against 9 rejects both sides. The index is not checked: callers must have
        // tested the length first.
        const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (digit > 9) return -1;
        value = value * 10 + static_cast<int>(digit);
    }
    return value;
}

// A two-digit field in [0, limit].
std::optional<int> field(std::string_view text, std::size_t at, int limit)
{
    const int value = decimalAt(text, at, 2);
    if (value < 0 || value > limit) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LocalDateTime> parseLocalDateTime(std::string_view text,
                                                std::string_view separators)
{
    using namespace std::chrono;

    // Each field read once, its digits checked on the way: this runs for each price of each
    // station.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[13] != ':' ||
        text[16] != ':' || std::ranges::find(separators, text[10]) == separators.end()) {
        return std::nullopt;
    }
    const int y = decimalAt(text, 0, 4);
    const int mo = decimalAt(text, 5, 2);
    const int d = decimalAt(text, 8, 2);
    const int h = decimalAt(text, 11, 2);
    const int mi = decimalAt(text, 14, 2);
    const int s = decimalAt(text, 17, 2);
    // A field with a non-digit is -1, so the minimum catches it before the casts to unsigned
    // below. A leap second, 23:59:60, is refused too.
    if (std::min({y, mo, d, h, mi, s}) < 0 || h > 23 || mi > 59 || s > 59) return std::nullopt;

    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;  // month 13, February 30 and the like
    return LocalDateTime{date, h, mi, s};
}

std::optional<Timestamp> parseInternetDateTime(std::string_view text)
{
    using namespace std::chrono;

    // YYYY-MM-DDTHH:MM:SS is 19 characters; then "Z" or "+hh:mm".
    constexpr std::size_t zoneAt = 19;
    // Only 20 or 25 characters pass, which keeps every fixed index into the zone in bounds.
    if (text.size() != zoneAt + 1 && text.size() != zoneAt + 6) return std::nullopt;
    const auto local = parseLocalDateTime(text.substr(0, zoneAt));
    if (!local) return std::nullopt;

    minutes offset{0};
    if (text.size() == zoneAt + 1) {
        if (text[zoneAt] != 'Z') return std::nullopt;
    } else {
        const char sign = text[zoneAt];
        if ((sign != '+' && sign != '-') || text[zoneAt + 3] != ':') return std::nullopt;
        const auto oh = field(text, zoneAt + 1, 23);
        const auto om = field(text, zoneAt + 4, 59);
        if (!oh || !om) return std::nullopt;
        // Local time is UTC plus the offset, hence the subtraction below: 06:41 at +02:30 gives
        // 150 minutes and so 04:11 UTC.
        offset = minutes{*oh * 60 + *om};
        if (sign == '-') offset = -offset;
    }

    // In seconds first: a Timestamp counts nanoseconds and holds only the years 1677 to 2262.
    const sys_seconds instant = sys_days{local->date} + local->timeOfDay() - offset;
    // The cast truncates toward zero, so both bounds lie within the nanosecond range and the final
    // conversion cannot overflow.
    constexpr auto earliest = time_point_cast<seconds>(Timestamp::min());
    constexpr auto latest = time_point_cast<seconds>(Timestamp::max());
    if (instant < earliest || instant > latest) return std::nullopt;
    return time_point_cast<Timestamp::duration>(instant);
}

std::string formatInternetDateTime(Timestamp instant)
{
    using namespace std::chrono;
    // Floor, not truncation: half a second before 1970 becomes 23:59:59 on December 31, where
    // truncation would give midnight of the next day.
    const auto second = floor<seconds>(instant);
    const auto dayStart = floor<days>(second);
    const year_month_day date{dayStart};
    const hh_mm_ss time{second - dayStart};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

}  // namespace daruvel
