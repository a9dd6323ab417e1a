/*
 * Reads numbers, station identifiers and identifier lists from argument text, and words the
 * problem when a number falls outside its range. The readers return nullopt instead of a partial
 * or corrected value.
 */
#include "cli/cli_arguments.hpp"

#include "model/french_format.hpp"
#include "model/parse_whole.hpp"
#include "model/station_id.hpp"

#include <cmath>

namespace daruvel::cli {

namespace {

// A bound as a French reader writes it: "50", "0,8".
std::string boundText(double bound)
{
    int digits = 0;
    // Multiplies by ten until the value is whole, three times at most: 0.8 becomes 8 after one
    // step and is written with one decimal, while 50 is whole at once and gets none.
    for (double scaled = bound; digits < 3 && scaled != std::round(scaled); scaled *= 10) ++digits;
    return formatDecimal(bound, digits);
}

}  // namespace

std::optional<double> parseDecimal(std::string_view text)
{
    if (text.empty() || text.front() == '+') return std::nullopt;
    const auto value = parseWhole<double>(text);
    // Refuses infinities and NaN, so callers can compare the result with bounds.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<std::int64_t> parseStationId(std::string_view text)
{
    const auto id = parseWhole<std::int64_t>(text);
    if (!id || *id < minStationId || *id > maxStationId) return std::nullopt;
    return id;
}

std::optional<std::vector<std::int64_t>> parseIdList(std::string_view text)
{
    std::vector<std::int64_t> ids;
    while (true) {
        // Without a comma, find gives npos and substr takes all that is left. One bad identifier
        // rejects the whole list; duplicates and order are kept.
        const auto comma = text.find(',');
        const auto id = parseStationId(text.substr(0, comma));
        if (!id) return std::nullopt;
        ids.push_back(*id);
        if (comma == std::string_view::npos) return ids;
        text.remove_prefix(comma + 1);
    }
}

std::string numberProblem(std::string_view text, const NumberRange& range)
{
    std::optional<double> value;
    if (!range.whole)
        value = parseDecimal(text);
    else if (const auto whole = parseWhole<std::int64_t>(text))
        value = static_cast<double>(*whole);
    // Both bounds are included: for 0 to 2000, both 0 and 2000 pass.
    if (value && *value >= range.lower && *value <= range.upper) return {};
    std::string problem = range.whole ? "nombre entier de " : "nombre de ";
    problem += boundText(range.lower) + " à " + boundText(range.upper);
    if (!range.unit.empty()) problem += ' ' + std::string(range.unit);
    return problem + " attendu, pas « " + std::string(text) + " »";
}

}  // namespace daruvel::cli
