/*
 * Takes brands and names out of stations and puts them back by station id.
 */
#include "model/station_name.hpp"

#include <unordered_map>

namespace daruvel {

std::vector<StationName> namesOf(std::span<const Station> stations)
{
    std::vector<StationName> names;
    for (const Station& station : stations) {
        // A brand alone makes no entry, since an entry's name is not optional.
        if (station.name) names.push_back({station.id, station.brand, *station.name});
    }
    return names;
}

void applyNames(std::span<Station> stations, std::span<const StationName> names)
{
    std::unordered_map<std::int64_t, const StationName*> byId;
    // The map points into `names` instead of copying it; of two entries for one id, the later
    // wins.
    for (const StationName& entry : names) byId[entry.stationId] = &entry;
    for (Station& station : stations) {
        const auto found = byId.find(station.id);
        if (found == byId.end()) continue;
        station.brand = found->second->brand;
        station.name = found->second->name;
    }
}

}  // namespace daruvel
