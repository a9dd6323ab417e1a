#include "stations_command.hpp"

#include "command_support.hpp"
#include "exit_status.hpp"

namespace daruvel::cli {

int runStations(const StationsOptions& options)
{
    const std::optional<Timestamp> now = commandNow(options.now);
    if (!now) return exitUsage;

    const auto fetched = FuelAPI::shared().fetchStations(options.ids, {});
    return printOutcome(
        fetched,
        [&](const std::vector<Station>& stations) {
            return lookupReport(stations, options.fuel, *now);
        },
        options.output);
}

}  // namespace daruvel::cli
