#include "cli/search_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"

#include <iostream>

namespace daruvel::cli {

int runSearch(const FuelAPI& api, const SearchOptions& options, LocalDatabase& database)
{
    const std::optional<Timestamp> now = commandNow(options.now);
    if (!now) return exitUsage;

    const auto report = [&](const std::vector<Station>& stations) {
        return searchReport(RankingInput{.stations = stations,
                                         .filters = options.filters,
                                         .searchCenter = options.center,
                                         .referenceLocation = options.from,
                                         .tankLiters = options.tankLiters,
                                         .consumption = options.consumption,
                                         .now = *now},
                            options.place);
    };
    const auto stored = [&] { return database.area(options.center, options.filters.radiusKm); };
    if (options.offline) {
        if (const auto area = stored()) return printStored(*area, report, options.output);
        std::cerr << "Aucune station enregistrée dans la base locale autour de ce point.\n";
        return exitFeedFailure;
    }
    return fetchAndPrint(
        [&](FeedObserver* progress) {
            return database.kept(
                api.fetchStations(options.query(), {}, progress),
                StoredSearch{options.center, options.filters.radiusKm,
                             options.place ? std::optional(options.place->label) : std::nullopt,
                             {}});
        },
        report, options.output, stored);
}

}  // namespace daruvel::cli
