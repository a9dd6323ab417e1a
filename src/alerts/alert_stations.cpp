/*
 * Collects the distinct station ids the alert rules name, looks each one up in the local database,
 * then puts the stored names on the stations found.
 */
#include "alerts/alert_stations.hpp"

#include "storage/station_database.hpp"
#include "storage/station_name_database.hpp"

#include <set>

namespace daruvel {

std::vector<Station> watchedStations(std::span<const Alert> alerts,
                                     const std::filesystem::path& directory)
{
    std::set<std::int64_t> ids;
    for (const Alert& alert : alerts) {
        if (const auto id = stationIdOf(alert.rule)) ids.insert(*id);
    }
    std::vector<Station> stations;
    // Without ids, neither database is opened.
    if (ids.empty()) return stations;
    try {
        StationDatabase database(directory);
        for (const std::int64_t id : ids) {
            if (auto stored = database.station(id)) stations.push_back(std::move(stored->station));
        }
        StationNameDatabase(directory).applyStoredNames(stations);
    } catch (const std::exception&) {
        // Drops the stations already read, so a failure midway gives none rather than some.
        stations.clear();
    }
    return stations;
}

}  // namespace daruvel
