/*
 * Converts the price and time texts of history files into the program's own values. Both functions
 * return absent for text they cannot use, leaving the caller to count it.
 */
#include "storage/history_values.hpp"

#include "model/local_date_time.hpp"
#include "model/paris_calendar.hpp"
#include "model/parse_whole.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace daruvel {

std::optional<double> parseHistoryPrice(std::string_view valeur)
{
    const auto value = parseWhole<double>(valeur, std::chars_format::fixed);
    // NaN would fail the comparison below and come out as a price.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    // The bound itself counts as thousandths: 100 gives 0.1, while 99.9 stays as it is.
    return *value >= 100 ? *value / 1000 : *value;
}

namespace {

// The text without its fraction of a second; empty when the fraction is not 1 to 9 digits.
std::string_view wholeSeconds(std::string_view text)
{
    // Cuts at the first dot, so a second one lands in the fraction and fails the digit test.
    const auto dot = text.find('.');
    if (dot == std::string_view::npos) return text;
    const auto fraction = text.substr(dot + 1);
    const bool digits = !fraction.empty() && fraction.size() <= 9 &&
                        std::ranges::all_of(fraction, [](char c) { return c >= '0' && c <= '9'; });
    return digits ? text.substr(0, dot) : std::string_view();
}

}  // namespace

std::optional<Timestamp> parseParisLocalTime(std::string_view text)
{
    const auto local = parseLocalDateTime(wholeSeconds(text), "T ");
    if (!local) return std::nullopt;
    return parisInstant(*local);
}

}  // namespace daruvel
