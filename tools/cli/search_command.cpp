#include "cli/search_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"

namespace daruvel::cli {

int runSearch(const FuelAPI& api, const SearchOptions& options)
{
    const std::optional<Timestamp> now = commandNow(options.now);
    if (!now) return exitUsage;

    return fetchAndPrint(
        [&](FeedObserver* progress) {
            return api.fetchStations(options.query(), {}, progress);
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
