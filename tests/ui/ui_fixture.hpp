#pragma once

#include "feed/fuel_api.hpp"
#include "model/station.hpp"
#include "settings/defaults_store.hpp"
#include "state/favorites_store.hpp"
#include "state/station_store.hpp"
#include "ui/detail/url_opener.hpp"
#include "ui/list/station_rows.hpp"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace daruvel::testing {

// 2026-03-10 12:00 UTC, a Tuesday: the clock of every screen test.
Timestamp fixedNow();

inline constexpr Coordinate paris{48.8566, 2.3522};

struct StationTraits {
    std::int64_t id = 0;
    std::string address;
    std::string city;
    std::string postalCode;
    std::optional<double> gazole;  // priced an hour before fixedNow
    double kmNorth = 1;            // from paris
    bool is24h = false;
    bool isHighway = false;
};

Station makeStation(const StationTraits& traits);

// A station in Paris at `latitude`, `longitude` with a gazole price set an hour before fixedNow.
Station pricedStation(std::int64_t id, double latitude, double longitude, double gazole);

// Every row of the model, each made as a view reading it would make it.
std::vector<StationRow> allRows(const StationRows& rows);

// Loads the app's window, at a phone's size, into an engine whose QML singletons are
// registered; null when it did not load.
QQuickWindow* loadAppWindow(QQmlApplicationEngine& engine);

// A feed that answers every search with what it was last given; read on the store's worker
// thread.
class FakeFeed {
public:
    void set(FuelAPI::Result answer);
    FuelAPI::Result answer() const;

private:
    mutable std::mutex mutex_;
    FuelAPI::Result answer_ = std::vector<Station>{};
};

// Records the links it is handed; accepts those of the schemes it is told to.
class RecordingOpener : public UrlOpener {
public:
    QStringList acceptedSchemes{QStringLiteral("https")};
    QStringList opened;

    bool open(const QUrl& url) override;
};

// Where UiFixture::load searches.
struct Search {
    Coordinate center = paris;
    std::optional<QString> placeName = QStringLiteral("Paris");
};

// A station store and a favourites store over a temporary settings folder, whose feed answers
// every load at once with what it was last given.
class UiFixture {
public:
    UiFixture();

    DefaultsStore& defaults() { return defaults_; }
    SettingsFile& settingsFile() { return settingsFile_; }
    StationStore& store() { return store_; }
    FavoritesStore& favorites() { return favorites_; }

    // What the feed answers from now on.
    void setAnswer(FuelAPI::Result answer);
    // Searches and waits until the store holds `stations`; false when it never settles.
    [[nodiscard]] bool load(std::vector<Station> stations, Search search = {});

private:
    QTemporaryDir directory_;
    DefaultsStore defaults_;
    SettingsFile settingsFile_;
    std::shared_ptr<FakeFeed> feed_ = std::make_shared<FakeFeed>();
    StationStore store_;
    FavoritesStore favorites_;
};

}  // namespace daruvel::testing
