#pragma once

#include "model/timestamp.hpp"
#include "ranking/station_filters.hpp"
#include "settings/user_settings.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel::cli {

// Readers for the CLI's own argument forms; absent when the text is not one.
std::optional<std::vector<std::int64_t>> parseIdList(std::string_view text);  // "1,2,3"
// A station's identifier: decimal digits, within the feed's range.
std::optional<std::int64_t> parseStationId(std::string_view text);
std::optional<double> parseDecimal(std::string_view text);   // with a dot, whatever the locale

// The values a numeric argument takes: a closed range, of whole numbers or not, in a unit.
struct NumberRange {
    double lower;
    double upper;
    bool whole = false;
    std::string_view unit;
};

// The app's ranges, for the options and settings that stand for its controls; the row
// limit and the timeout have none in the app (a query brings at most 2000 stations).
inline constexpr NumberRange rowLimitRange{0, 2000, true, ""};
inline constexpr NumberRange timeoutRange{1, 600, true, "s"};
inline constexpr NumberRange radiusRange{StationFilters::minRadiusKm, StationFilters::maxRadiusKm,
                                         false, "km"};
inline constexpr NumberRange maxPriceRange{StationFilters::minMaxPrice, StationFilters::maxMaxPrice,
                                           false, "€/L"};
inline constexpr NumberRange maxAgeRange{StationFilters::minMaxAgeDays,
                                         StationFilters::maxMaxAgeDays, true, "jours"};
inline constexpr NumberRange historyDaysRange{1, 36500, true, "jours"};
inline constexpr NumberRange tankRange{UserSettings::tankLitersRange.lower,
                                       UserSettings::tankLitersRange.upper, false, "L"};
inline constexpr NumberRange consumptionRange{
    UserSettings::consumptionRange.lower, UserSettings::consumptionRange.upper, false, "L/100 km"};

// Empty when `text` is a number of the range, else why not, in French:
// "nombre de 1 à 50 km attendu, pas « 1e62 »".
std::string numberProblem(std::string_view text, const NumberRange& range);

}  // namespace daruvel::cli
