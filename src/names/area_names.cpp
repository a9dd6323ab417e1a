/*
 * Decides when an area's names need asking for again, and runs that request through to storage.
 * The checks go from stored age to backoff to network, so a request is made only when both earlier
 * ones allow it.
 */
#include "names/area_names.hpp"

#include "names/name_matching.hpp"

namespace daruvel {

GeoBox nameAreaOf(Coordinate center, double radiusKm)
{
    return GeoBox::around(center, radiusKm, 0.05);
}

bool namesAreDue(std::optional<Timestamp> fetchedAt, Timestamp now)
{
    // An age of exactly namesMaxAge is already due.
    return !fetchedAt || now - *fetchedAt >= namesMaxAge;
}

AreaNamesRefresh refreshAreaNames(const OverpassClient& client, StationNameDatabase& database,
                                  RequestBackoff& backoff, const GeoBox& area,
                                  std::span<const Station> stations, Timestamp now,
                                  std::stop_token stop)
{
    if (!namesAreDue(database.fetchedAt(area), now)) return {AreaNamesOutcome::upToDate, std::nullopt};
    if (!backoff.mayAsk()) return {AreaNamesOutcome::waiting, std::nullopt};
    auto elements = client.fuelStations(area, stop);
    // An unreadable or cut-short answer lands here too, and counts as a refusal for the backoff.
    if (!elements) {
        // A stop is not the server's doing.
        if (!stop.stop_requested()) backoff.refused();
        return {AreaNamesOutcome::failed, std::move(elements).error()};
    }
    // Told before storing, so a database exception does not count against the server.
    backoff.answered();
    database.store(area, stations, matchNames(stations, *elements), now);
    return {AreaNamesOutcome::refreshed, std::nullopt};
}

}  // namespace daruvel
