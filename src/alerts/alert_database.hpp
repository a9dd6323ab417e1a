#pragma once

#include "alerts/alert.hpp"
#include "storage/database_file.hpp"
#include "storage/sqlite_connection.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace daruvel {

// The alerts and their state, in the local database next to the stations (see
// StationDatabase for the file, its folder and its repair). Throws SqliteError.
class AlertDatabase {
public:
    explicit AlertDatabase(const std::filesystem::path& directory);

    // The damaged file this opening moved aside, if it did.
    const std::optional<SetAsideDatabase>& setAside() const { return setAside_; }

    // Saves a new alert in its initial state; returns it with its number.
    Alert add(const AlertRule& rule, std::chrono::days freshness = Alert::defaultFreshness);
    // The alert of the same rule and freshness when there is one (`added` false), else a new
    // one as add() makes it; in one transaction, so that two at once make one alert.
    struct Addition {
        Alert alert;
        bool added = false;
    };
    Addition addUnlessPresent(const AlertRule& rule,
                              std::chrono::days freshness = Alert::defaultFreshness);
    // By number.
    std::vector<Alert> all();
    std::optional<Alert> find(std::int64_t id);
    // False when no alert has that number.
    bool remove(std::int64_t id);
    // A price alert's new threshold. Its condition starts over as not holding, so that a price
    // already below the new one fires at the next check; its last firing stays. False when no
    // price alert has that number.
    bool setBelow(std::int64_t id, double below);
    // Saves the states of a check, in one transaction; alerts removed meanwhile stay removed.
    void saveStates(std::span<const Alert> alerts);
    // Replaces an alert's state by `next` only while it is still `read` (whether it holds and
    // its last firing), in one statement: of two checks at once, one claims a firing and the
    // other's outdated view is dropped. True when replaced.
    bool replaceState(std::int64_t id, const AlertState& read, const AlertState& next);

private:
    explicit AlertDatabase(OpenedDatabase opened);

    std::vector<Alert> select(std::string_view condition, std::optional<std::int64_t> id);

    SqliteConnection connection_;
    std::optional<SetAsideDatabase> setAside_;
};

}  // namespace daruvel
