#pragma once

#include "model/geo_box.hpp"
#include "model/station.hpp"
#include "model/timestamp.hpp"
#include "names/overpass_client.hpp"
#include "names/request_backoff.hpp"
#include "storage/station_name_database.hpp"

#include <chrono>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

namespace daruvel {

// An area's names are asked again once they are this old.
inline constexpr std::chrono::days namesMaxAge{7};

// The box whose names a search of radiusKm around center needs, on a 0.05° grid so that
// nearby searches share one box.
GeoBox nameAreaOf(Coordinate center, double radiusKm);

// Whether names fetched then are to be asked again now: never fetched, or older than
// namesMaxAge.
bool namesAreDue(std::optional<Timestamp> fetchedAt, Timestamp now);

enum class AreaNamesOutcome {
    upToDate,   // the stored names are recent: nothing asked
    waiting,    // the server refused lately: nothing asked
    refreshed,  // asked, matched and stored
    failed,     // asked in vain: the stored names stay as they were
};

struct AreaNamesRefresh {
    AreaNamesOutcome outcome = AreaNamesOutcome::upToDate;
    std::optional<std::string> failure;  // why a request failed, in French

    friend bool operator==(const AreaNamesRefresh&, const AreaNamesRefresh&) = default;
};

// One polite refresh of an area's names: asks the server only when the stored names are due
// and the backoff allows it, then matches the answer with `stations` (the feed's stations of
// the area) and stores it. Throws SqliteError when the database fails.
AreaNamesRefresh refreshAreaNames(const OverpassClient& client, StationNameDatabase& database,
                                  RequestBackoff& backoff, const GeoBox& area,
                                  std::span<const Station> stations, Timestamp now,
                                  std::stop_token stop);

}  // namespace daruvel
