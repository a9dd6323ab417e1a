#pragma once

#include "model/timestamp.hpp"
#include "storage/load_changes.hpp"
#include "storage/sqlite_connection.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

namespace daruvel {

// When a station was last stored is its storing's time: the stations that the loads which
// last saw them stored together share one row of the storing table, so that a load of the
// same stations renews one time rather than one a station.

// A storing of its own for stations stored at `storedAt`.
std::int64_t addStoring(SqliteConnection& connection, Timestamp storedAt);
// Removes the storing if no station is in it.
void removeUnusedStoring(SqliteConnection& connection, std::int64_t storing);

// A load's storings: those it lists every station of are renewed; its other stations, new
// ones too, go into a storing of its own, made when one needs it.
class LoadStorings {
public:
    LoadStorings(SqliteConnection& connection, std::span<const ListedStation> stations,
                 Timestamp storedAt);

    // Where a listed station is stored once the load is.
    std::int64_t storingOf(const ListedStation& station);
    // Puts these stations, whose rows are not written again, into the load's own storing.
    void moveToOwn(std::vector<std::int64_t> stationIds);

private:
    std::int64_t own();

    SqliteConnection& connection_;
    Timestamp storedAt_;
    std::unordered_set<std::int64_t> renewed_;
    std::optional<std::int64_t> own_;
};

}  // namespace daruvel
