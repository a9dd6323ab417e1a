/*
 * Turns the price and time texts of history files into a number of euros and an instant, giving no
 * value for text that does not parse.
 */
#include "storage/history_values.hpp"

#include "model/local_date_time.hpp"
#include "model/paris_calendar.hpp"
#include "model/parse_whole.hpp"

#include <charconv>
#include <chrono>
#include <cmath>

namespace daruvel {

std::optional<double> parseHistoryPrice(std::string_view valeur)
{
    const auto value = parseWhole<double>(valeur, std::chars_format::fixed);
    // Infinity and NaN can come out of a parse as doubles, hence the separate check.
    if (!value || !std::isfinite(*value) || *value <= 0) return std::nullopt;
    return *value >= 100 ? *value / 1000 : *value;
}

std::optional<Timestamp> parseParisLocalTime(std::string_view text)
{
    const auto local = parseLocalDateTime(text, "T ");
    if (!local) return std::nullopt;
    return parisInstant(*local);
}

}  // namespace daruvel
