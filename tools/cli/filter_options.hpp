#pragma once

#include "cli/cli_arguments.hpp"
#include "ranking/station_filters.hpp"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace daruvel::cli {

// The filter options read after parsing, so that every bad value gets the same kind of message.
struct FilterTexts {
    std::string road = std::string(rawValue(RoadType::all));
    bool anyAge = false;
    bool showShortages = false;
};

// --max-price, --max-age-days, --any-age, --show-shortages, --open-now (helped by
// `openNowHelp`), --only-24h, --road, --service and --brand, into `filters` and `texts`.
void addFilterOptions(CLI::App& command, StationFilters& filters, FilterTexts& texts,
                      std::string_view openNowHelp);

// After parsing: the text options into `filters`, or what is wrong with them.
std::optional<std::string> completeFilters(const FilterTexts& texts, StationFilters& filters);

}  // namespace daruvel::cli
