/*
 * Turns a request path into the options for a generated history file, covering one day from eight
 * digits or a whole year from four. The seed keeps its default, so the same path and station count
 * always give the same options.
 */
#include "emulator/history_endpoint.hpp"

#include <charconv>

namespace daruvel {

namespace {

constexpr std::string_view dayPath = "/opendata/jour/";
constexpr std::string_view yearPath = "/opendata/annee/";

// The number `text` spells with exactly `digits` digits.
std::optional<int> digitsValue(std::string_view text, std::size_t digits)
{
    if (text.size() != digits) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use: "202x" gives 202 without an error,
    // and only the end check rejects it.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<HistoryFileOptions> historyFileAt(std::string_view path, std::int64_t stations)
{
    using namespace std::chrono;
    std::optional<year_month_day> first;
    int days = 1;
    if (path.starts_with(dayPath)) {
        const auto date = digitsValue(path.substr(dayPath.size()), 8);
        if (!date) return std::nullopt;
        // 20240513 splits into 2024, 202405 % 100 = 5, and 13.
        first = year(*date / 10000) / month(static_cast<unsigned>(*date / 100 % 100)) /
                day(static_cast<unsigned>(*date % 100));
    } else if (path.starts_with(yearPath)) {
        const auto number = digitsValue(path.substr(yearPath.size()), 4);
        if (!number) return std::nullopt;
        first = year(*number) / January / 1;
        // Subtracting one 1 January from the next accounts for leap years: 366 days for 2024, 365
        // for 2023.
        days = (sys_days(year(*number + 1) / January / 1) - sys_days(*first)).count();
    }
    // Rejects impossible dates such as 20240230, as well as paths with neither prefix.
    if (!first || !first->ok()) return std::nullopt;
    return HistoryFileOptions{.stations = stations,
                              .firstDay = sys_days(*first),
                              .days = days,
                              .thousandths = first->year() < year(2022)};
}

}  // namespace daruvel
