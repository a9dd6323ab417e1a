#pragma once

#include "model/station.hpp"
#include "settings/defaults_store.hpp"
#include "state/favorites_store.hpp"
#include "state/station_store.hpp"

#include <QTemporaryDir>
#include <memory>
#include <mutex>
#include <vector>

namespace daruvel::testing {

// 2026-03-10 12:00 UTC, a Tuesday: the clock of every screen test.
Timestamp fixedNow();

// A station at `position` with a gazole price set an hour before fixedNow.
Station pricedStation(std::int64_t id, double latitude, double longitude, double gazole);

// A station store and a favourites store over a temporary settings folder, whose feed answers
// every load at once with the stations given to load().
class UiFixture {
public:
    UiFixture();

    DefaultsStore& defaults() { return defaults_; }
    StationStore& store() { return store_; }
    FavoritesStore& favorites() { return favorites_; }
    // Searches around `center` and waits until the store holds `stations`.
    void load(std::vector<Station> stations, Coordinate center = {48.8566, 2.3522});

private:
    struct Feed {
        std::mutex mutex;
        std::vector<Station> stations;
    };

    QTemporaryDir directory_;
    DefaultsStore defaults_;
    std::shared_ptr<Feed> feed_ = std::make_shared<Feed>();
    StationStore store_;
    FavoritesStore favorites_;
};

}  // namespace daruvel::testing
