/*
 * Keeps alerts as rows of one SQLite table, each holding a rule and its latest state. Prices are
 * stored as thousandths and times as Unix seconds, converted by the helpers at the top. Reads go
 * through select, which rebuilds rule and state from column positions. add writes a row with its
 * initial state, while saveStates and replaceState share one UPDATE for later ones.
 */
#include "alerts/alert_database.hpp"

#include "model/raw_value.hpp"
#include "storage/column_values.hpp"
#include "storage/database_file.hpp"

#include <sqlite3.h>

namespace daruvel {
namespace {

// ruleOf, stateOf and select read these by position, from id at 0 to fired_price_millis at 14. A
// name inserted in the middle shifts every index after it.
constexpr std::string_view alertColumns =
    "id, kind, fuel, station_id, latitude, longitude, radius_km, place_name, below_millis, "
    "freshness_days, holds, checked_at, fired_at, fired_station_id, fired_price_millis";

template <class T>
std::optional<T> optionalColumn(const SqliteStatement& row, int column, T (SqliteStatement::*read)(int) const)
{
    if (row.isNull(column)) return std::nullopt;
    return (row.*read)(column);
}

// Rows are the program's own, so a kind or fuel it does not know means a later version wrote
// it; such rows are left out rather than misread.
std::optional<AlertRule> ruleOf(const SqliteStatement& row)
{
    const auto fuel = fromRawValue(allFuelTypes, row.text(2));
    if (!fuel) return std::nullopt;
    const std::string kind = row.text(1);
    if (kind == "station")
        return StationPriceRule{row.integer(3), *fuel, fromMillis(row.integer(8))};
    if (kind == "restock") return RestockRule{row.integer(3), *fuel};
    if (kind == "area") {
        return AreaPriceRule{{row.real(4), row.real(5)},
                             row.real(6),
                             optionalColumn(row, 7, &SqliteStatement::text),
                             *fuel,
                             fromMillis(row.integer(8))};
    }
    return std::nullopt;
}

AlertState stateOf(const SqliteStatement& row)
{
    AlertState state{.holds = row.integer(10) != 0};
    if (const auto checked = optionalColumn(row, 11, &SqliteStatement::integer))
        state.checkedAt = fromUnixSeconds(*checked);
    // fired_at alone decides whether there is a firing; columns 13 and 14 are read only when it is
    // set.
    if (const auto fired = optionalColumn(row, 12, &SqliteStatement::integer)) {
        state.lastFiring =
            AlertFiring{fromUnixSeconds(*fired), row.integer(13), fromMillis(row.integer(14))};
    }
    return state;
}

template <class T>
std::optional<std::int64_t> secondsOf(const std::optional<T>& instant)
{
    if (!instant) return std::nullopt;
    return unixSeconds(*instant);
}

constexpr std::string_view updateState =
    "UPDATE alert SET holds = ?2, checked_at = ?3, fired_at = ?4, fired_station_id = ?5, "
    "fired_price_millis = ?6 WHERE id = ?1";

// Both the write in bindState and the comparison in replaceState use this, so they agree on a
// firing's stored time.
std::optional<std::int64_t> firedSeconds(const AlertState& state)
{
    return state.lastFiring ? std::optional(unixSeconds(state.lastFiring->at)) : std::nullopt;
}

// ?1 the alert, ?2 to ?6 its new state.
void bindState(SqliteStatement& update, std::int64_t id, const AlertState& state)
{
    // The three firing columns are bound from the same optional, so they are filled or emptied
    // together.
    const auto& firing = state.lastFiring;
    update.bind(1, id).bind(2, std::int64_t{state.holds});
    update.bind(3, secondsOf(state.checkedAt));
    update.bind(4, firedSeconds(state));
    update.bind(5, firing ? std::optional(firing->stationId) : std::nullopt);
    update.bind(6, firing ? std::optional(millis(firing->price)) : std::nullopt);
}

}  // namespace

AlertDatabase::AlertDatabase(const std::filesystem::path& directory)
    : AlertDatabase(openDatabaseIn(directory))
{
}

AlertDatabase::AlertDatabase(OpenedDatabase opened)
    : connection_(std::move(opened.connection)), setAside_(std::move(opened.setAside))
{
}

Alert AlertDatabase::add(const AlertRule& rule, std::chrono::days freshness)
{
    // Parameters left unbound below are NULL in SQLite, so a restock row has no below_millis,
    // which setBelow relies on to pass it over.
    auto insert = connection_.prepare(
        "INSERT INTO alert (kind, fuel, station_id, latitude, longitude, radius_km, place_name, "
        "below_millis, freshness_days, holds) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    insert.bind(1, kindName(rule)).bind(2, rawValue(fuelOf(rule)));
    if (const auto* station = std::get_if<StationPriceRule>(&rule)) {
        insert.bind(3, station->stationId).bind(8, millis(station->below));
    } else if (const auto* restock = std::get_if<RestockRule>(&rule)) {
        insert.bind(3, restock->stationId);
    } else {
        const auto& area = std::get<AreaPriceRule>(rule);
        insert.bind(4, area.center.latitude).bind(5, area.center.longitude);
        insert.bind(6, area.radiusKm).bind(7, area.placeName).bind(8, millis(area.below));
    }
    const AlertState state = initialState(rule);
    insert.bind(9, std::int64_t{freshness.count()}).bind(10, std::int64_t{state.holds});
    insert.run();
    // The rule is returned as passed in; a later read gives its threshold to the thousandth.
    return Alert{connection_.lastInsertId(), rule, freshness, state};
}

AlertDatabase::Addition AlertDatabase::addUnlessPresent(const AlertRule& rule,
                                                        std::chrono::days freshness)
{
    SqliteTransaction transaction(connection_);
    // Thresholds are kept to the thousandth: compare them as stored.
    const auto stored = [](AlertRule kept) {
        std::visit(
            [](auto& one) {
                // A threshold of 1.7504 is stored as 1750 and read back as 1.75. Without this
                // round trip it would never equal its own row, and asking twice would add two
                // alerts.
                if constexpr (requires { one.below; }) one.below = fromMillis(millis(one.below));
            },
            kept);
        return kept;
    };
    const AlertRule wanted = stored(rule);
    for (Alert& existing : all()) {
        // Freshness counts too: one rule at 3 and at 5 days makes two alerts. Returning without a
        // commit loses nothing, as no row has been written yet.
        if (existing.rule == wanted && existing.freshness == freshness)
            return {std::move(existing), false};
    }
    Addition addition{add(rule, freshness), true};
    transaction.commit();
    return addition;
}

std::vector<Alert> AlertDatabase::all()
{
    return select("", std::nullopt);
}

std::optional<Alert> AlertDatabase::find(std::int64_t id)
{
    auto found = select("WHERE id = ?1", id);
    if (found.empty()) return std::nullopt;
    return found.front();
}

bool AlertDatabase::remove(std::int64_t id)
{
    connection_.prepare("DELETE FROM alert WHERE id = ?1").bind(1, id).run();
    return connection_.changes() > 0;
}

bool AlertDatabase::setBelow(std::int64_t id, double below)
{
    // Rows without a threshold fail the second condition, so a restock alert's number changes
    // nothing and gives false.
    auto update = connection_.prepare(
        "UPDATE alert SET below_millis = ?2, holds = 0 "
        "WHERE id = ?1 AND below_millis IS NOT NULL");
    update.bind(1, id).bind(2, millis(below)).run();
    return connection_.changes() > 0;
}

void AlertDatabase::saveStates(std::span<const Alert> alerts)
{
    SqliteTransaction transaction(connection_);
    // One statement serves all the alerts; bindState sets all six parameters each time, so no
    // value carries over from the previous alert.
    auto update = connection_.prepare(updateState);
    for (const Alert& alert : alerts) {
        bindState(update, alert.id, alert.state);
        update.run();
    }
    transaction.commit();
}

bool AlertDatabase::replaceState(std::int64_t id, const AlertState& read, const AlertState& next)
{
    // IS also matches NULL with NULL, where = would never match an alert that has not fired yet.
    // If two checks read the same unfired state and the first saves a firing, the second finds
    // fired_at changed and updates no row. checked_at is not compared.
    auto update =
        connection_.prepare(std::string(updateState) + " AND holds = ?7 AND fired_at IS ?8");
    bindState(update, id, next);
    // Numbers 7 and 8 follow the six that bindState fills; `read` supplies the expected values,
    // `next` the new ones.
    update.bind(7, std::int64_t{read.holds}).bind(8, firedSeconds(read));
    update.run();
    // Zero rows means the state had moved on or the alert was removed.
    return sqlite3_changes(connection_.handle()) > 0;
}

std::vector<Alert> AlertDatabase::select(std::string_view condition, std::optional<std::int64_t> id)
{
    // `condition` becomes part of the SQL, so callers pass fixed text and give the id separately,
    // to be bound as ?1.
    auto statement = connection_.prepare("SELECT " + std::string(alertColumns) + " FROM alert " +
                                         std::string(condition) + " ORDER BY id");
    if (id) statement.bind(1, *id);
    std::vector<Alert> alerts;
    while (statement.step()) {
        auto rule = ruleOf(statement);
        // A skipped row stays in the table: all() omits it and find() reports nothing, yet
        // remove() can still delete it by number.
        if (!rule) continue;
        alerts.push_back(Alert{statement.integer(0), std::move(*rule),
                               std::chrono::days(statement.integer(9)), stateOf(statement)});
    }
    return alerts;
}

}  // namespace daruvel
