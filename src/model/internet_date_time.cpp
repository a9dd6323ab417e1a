#include "model/internet_date_time.hpp"

#include "model/local_date_time.hpp"

#include <chrono>
#include <cstdio>

namespace daruvel {

namespace {

bool isDigit(char c)
{
    return static_cast<unsigned char>(c - '0') <= 9;
}

// Reads text[at, at + width) as ASCII digits, all checked before.
int digits(std::string_view text, std::size_t at, std::size_t width)
{
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

// A two-digit field in [0, limit].
std::optional<int> field(std::string_view text, std::size_t at, int limit)
{
    if (!isDigit(text[at]) || !isDigit(text[at + 1])) return std::nullopt;
    const int value = digits(text, at, 2);
    if (value > limit) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LocalDateTime> parseLocalDateTime(std::string_view text,
                                                std::string_view separators)
{
    using namespace std::chrono;

    if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
        separators.find(text[10]) == std::string_view::npos || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    // Every digit checked in one pass: this runs for each price of each station.
    constexpr std::size_t digitsAt[] = {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18};
    for (const std::size_t at : digitsAt)
        if (!isDigit(text[at])) return std::nullopt;
    const int h = digits(text, 11, 2);
    const int mi = digits(text, 14, 2);
    const int s = digits(text, 17, 2);
    if (h > 23 || mi > 59 || s > 59) return std::nullopt;

    const year_month_day date{year{digits(text, 0, 4)},
                              month{static_cast<unsigned>(digits(text, 5, 2))},
                              day{static_cast<unsigned>(digits(text, 8, 2))}};
    if (!date.ok()) return std::nullopt;  // month 13, February 30 and the like
    return LocalDateTime{date, h, mi, s};
}

std::optional<Timestamp> parseInternetDateTime(std::string_view text)
{
    using namespace std::chrono;

    // YYYY-MM-DDTHH:MM:SS is 19 characters; then "Z" or "+hh:mm".
    constexpr std::size_t zoneAt = 19;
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
        offset = minutes{*oh * 60 + *om};
        if (sign == '-') offset = -offset;
    }

    // In seconds first: a Timestamp counts nanoseconds and holds only the years 1677 to 2262.
    const sys_seconds instant = sys_days{local->date} + local->timeOfDay() - offset;
    constexpr auto earliest = time_point_cast<seconds>(Timestamp::min());
    constexpr auto latest = time_point_cast<seconds>(Timestamp::max());
    if (instant < earliest || instant > latest) return std::nullopt;
    return time_point_cast<Timestamp::duration>(instant);
}

std::string formatInternetDateTime(Timestamp instant)
{
    using namespace std::chrono;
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
