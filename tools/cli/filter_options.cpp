/*
 * Binds the filter options to the parser, then turns the answers that need more than a copy into
 * filters. Plain values go straight into StationFilters while CLI11 parses; the rest wait in
 * FilterTexts until completeFilters runs.
 */
#include "cli/filter_options.hpp"

#include "cli/option_checks.hpp"
#include "model/raw_value.hpp"

namespace daruvel::cli {

// CLI11 keeps references to `filters` and `texts` and writes them during the parse, so both must
// outlive it.
void addFilterOptions(CLI::App& command, StationFilters& filters, FilterTexts& texts,
                      std::string_view openNowHelp)
{
    command.add_option("--max-price", filters.maxPrice, "Prix maximum en €/L")
        ->check(within(maxPriceRange));
    auto* maxAge = command
                       .add_option("--max-age-days", filters.maxAgeDays,
                                   "Âge maximum du prix en jours (3 par défaut)")
                       ->check(within(maxAgeRange));
    command.add_flag("--any-age", texts.anyAge, "Prix de tout âge")->excludes(maxAge);
    command.add_flag("--show-shortages", texts.showShortages, "Garder les stations en rupture");
    command.add_flag("--open-now", filters.openNow, std::string(openNowHelp));
    command.add_flag("--only-24h", filters.only24h, "Automate 24/24 seulement");
    command.add_option("--road", texts.road, "Route : all, road, highway")->capture_default_str();
    command.add_option("--service", filters.requiredServices, "Service requis (répétable)");
    command.add_option("--brand", filters.brands,
                       "Enseigne OpenStreetMap, sans égard à la casse ni aux accents (répétable)");
}

// An unknown road returns the message before any filter is changed.
std::optional<std::string> completeFilters(const FilterTexts& texts, StationFilters& filters)
{
    const auto road = fromRawValue(allRoadTypes, texts.road);
    if (!road) return "--road : type de route inconnu « " + texts.road + " » (all, road, highway)";
    filters.roadType = *road;
    // An empty age limit means no limit, so --any-age has to clear whatever value the filters
    // already held.
    if (texts.anyAge) filters.maxAgeDays.reset();
    filters.hideShortages = !texts.showShortages;
    return std::nullopt;
}

}  // namespace daruvel::cli
