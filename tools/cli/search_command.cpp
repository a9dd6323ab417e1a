#include "cli/search_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"

namespace daruvel::cli {

int runSearch(const SearchOptions& options)
{
    const std::optional<Timestamp> now = commandNow(options.now);
    if (!now) return exitUsage;

    return fetchAndPrint(
        [&](FeedObserver* progress) {
            return FuelAPI::shared().fetchStations(options.center.latitude,
                                                   options.center.longitude,
                                                   options.filters.radiusKm, {}, progress);
        },
        [&](const std::vector<Station>& stations) {
            return searchReport(RankingInput{.stations = stations,
                                             .filters = options.filters,
                                             .searchCenter = options.center,
                                             .referenceLocation = options.from,
                                             .tankLiters = options.tankLiters,
                                             .consumption = options.consumption,
                                             .now = *now},
                                options.placeName);
        },
        options.output);
}

}  // namespace daruvel::cli
