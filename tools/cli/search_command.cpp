#include "cli/search_command.hpp"

#include "cli/command_support.hpp"
#include "cli/exit_status.hpp"
#include "names/area_names.hpp"
#include "net/curl_transport.hpp"
#include "net/url_policy.hpp"

#include <iostream>

namespace daruvel::cli {

namespace {

// A search waits this long at most for the names of its area.
constexpr std::chrono::seconds namesTimeout{5};
constexpr std::chrono::seconds namesDeadline{10};

std::optional<OverpassClient> namesClient(const std::string& endpoint)
{
    if (endpoint.empty() || urlRefusal(endpoint)) return std::nullopt;
    return OverpassClient(endpoint, std::make_shared<CurlTransport>(TransportOptions{
                                        .timeout = namesTimeout, .deadline = namesDeadline}));
}

}  // namespace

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
    const GeoBox nameArea = nameAreaOf(options.center, options.filters.radiusKm);
    const auto stored = [&] {
        auto area = database.area(options.center, options.filters.radiusKm);
        if (area) database.name(area->stations, nameArea, nullptr);
        return area;
    };
    if (options.offline) {
        if (const auto area = stored()) return printStored(*area, report, options.output);
        std::cerr << "Aucune station enregistrée dans la base locale autour de ce point.\n";
        return exitFeedFailure;
    }
    return fetchAndPrint(
        [&](FeedObserver* progress) {
            auto fetched = database.kept(
                api.fetchStations(options.query(), {}, progress),
                StoredSearch{options.center, options.filters.radiusKm,
                             options.place ? std::optional(options.place->label) : std::nullopt,
                             {}});
            if (fetched) {
                const auto client = namesClient(options.overpassUrl);
                database.name(fetched.value(), nameArea, client ? &*client : nullptr);
            }
            return fetched;
        },
        report, options.output, stored);
}

}  // namespace daruvel::cli
