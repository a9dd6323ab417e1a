/*
 * Decides which storing row each station of a load belongs to, so that as few rows as possible are
 * written. The constructor already writes: it renews the storings the load covers entirely, and
 * has to run while the station rows still hold their former storing. storingOf() and moveToOwn()
 * then send the remaining stations to one shared new row, which own() creates on first use.
 */
#include "storage/load_storings.hpp"

#include "storage/column_values.hpp"

#include <unordered_map>

namespace daruvel {

std::int64_t addStoring(SqliteConnection& connection, Timestamp storedAt)
{
    connection.prepare("INSERT INTO storing (stored_at) VALUES (?1)")
        .bind(1, unixSeconds(storedAt))
        .run();
    return connection.lastInsertId();
}

void removeUnusedStoring(SqliteConnection& connection, std::int64_t storing)
{
    connection
        .prepare(
            "DELETE FROM storing WHERE id = ?1 AND NOT EXISTS "
            "(SELECT 1 FROM station WHERE storing_id = ?1)")
        .bind(1, storing)
        .run();
}

LoadStorings::LoadStorings(SqliteConnection& connection, std::span<const ListedStation> stations,
                           Timestamp storedAt)
    : connection_(connection), storedAt_(storedAt)
{
    std::unordered_map<std::int64_t, std::int64_t> listed;
    std::vector<std::int64_t> storings;
    for (const ListedStation& station : stations) {
        // Counts the load's stations in each storing, and notes the storing the first time it is
        // met.
        if (station.storing && listed[*station.storing]++ == 0)
            storings.push_back(*station.storing);
    }
    if (storings.empty()) return;
    const std::string list = idList(std::move(storings));
    auto members = connection_.prepare(
        "SELECT storing_id, count(*) FROM station "
        "WHERE storing_id IN (SELECT value FROM json_each(?1)) GROUP BY storing_id");
    members.bind(1, list);
    std::vector<std::int64_t> whole;
    while (members.step()) {
        // Equal counts mean the load lists the whole storing, provided each station is listed
        // once. If a storing holds 3 stations and the load lists 2, its time must stay for the
        // third, and those 2 go to the load's own storing.
        if (members.integer(1) == listed[members.integer(0)]) whole.push_back(members.integer(0));
    }
    if (whole.empty()) return;
    renewed_.insert(whole.begin(), whole.end());
    connection_
        .prepare("UPDATE storing SET stored_at = ?1 WHERE id IN (SELECT value FROM json_each(?2))")
        .bind(1, unixSeconds(storedAt_))
        .bind(2, idList(std::move(whole)))
        .run();
}

std::int64_t LoadStorings::storingOf(const ListedStation& station)
{
    if (station.storing && renewed_.contains(*station.storing)) return *station.storing;
    return own();
}

std::int64_t LoadStorings::own()
{
    if (!own_) own_ = addStoring(connection_, storedAt_);
    return *own_;
}

void LoadStorings::moveToOwn(std::vector<std::int64_t> stationIds)
{
    // Returns before own() is called, which would otherwise add a storing with no station in it.
    if (stationIds.empty()) return;
    connection_
        .prepare(
            "UPDATE station SET storing_id = ?1 "
            "WHERE id IN (SELECT value FROM json_each(?2))")
        .bind(1, own())
        .bind(2, idList(std::move(stationIds)))
        .run();
}

}  // namespace daruvel
