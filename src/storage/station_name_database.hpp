#pragma once

#include "model/geo_box.hpp"
#include "model/station.hpp"
#include "model/station_name.hpp"
#include "model/timestamp.hpp"
#include "storage/database_file.hpp"
#include "storage/sqlite_connection.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace daruvel {

// OpenStreetMap's names of stations in the local database next to the stations (see
// StationDatabase for the file, its folder and its repair), with the areas they were fetched
// for. Throws SqliteError.
class StationNameDatabase {
public:
    explicit StationNameDatabase(const std::filesystem::path& directory);

    // A damaged file this opening moved aside, to be said once.
    const std::optional<SetAsideDatabase>& setAside() const { return setAside_; }

    // When the names of a stored area holding all of `area` were last fetched.
    std::optional<Timestamp> fetchedAt(const GeoBox& area);

    // The names fetched for `area`, in one transaction: those of `stations` that OSM no longer
    // names lose their names, the others are replaced.
    void store(const GeoBox& area, std::span<const Station> stations,
               std::span<const StationName> names, Timestamp fetchedAt);

    // The stored names of these stations, in any order.
    std::vector<StationName> names(std::span<const Station> stations);
    // The stations with their stored names.
    void applyStoredNames(std::span<Station> stations);

private:
    explicit StationNameDatabase(OpenedDatabase opened);

    SqliteConnection connection_;
    std::optional<SetAsideDatabase> setAside_;
};

}  // namespace daruvel
