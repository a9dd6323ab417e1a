/*
 * Looks stations up by id: the instant is fixed first, so an unusable time ends the command before
 * the feed is asked, then fetchAndPrint() receives the fetching and reporting steps.
 */
#include "cli/stations_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"

namespace daruvel::cli {

int runStations(const FuelAPI& api, const StationsOptions& options, LocalDatabase& database)
{
    const std::optional<Timestamp> now = commandNow(options.now);
    if (!now) return exitUsage;

    return fetchAndPrint(
        [&](FeedObserver* progress) {
            return database.kept(api.fetchStations(options.ids, {}, progress));
        },
        [&](const std::vector<Station>& stations) {
            return lookupReport(stations, options.fuel, *now);
        },
        options.output);
}

}  // namespace daruvel::cli
