/*
 * Builds stations and a station store for tests without a network, at a fixed time and place.
 * Specs become stations due north of the search centre, priced an hour before the fixed time. The
 * fixture's store gets its answers from a member the test sets beforehand, its clock from the
 * fixed time and its settings from a temporary folder. A test sets the answer first, then searches
 * and waits.
 */
#pragma once

#include "model/station.hpp"
#include "settings/defaults_store.hpp"
#include "settings/user_settings.hpp"
#include "state/station_store.hpp"

#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace daruvel::screen_testing {

using namespace std::chrono_literals;

// A fixed "now" and a search centre the fixture stations sit around.
inline const Timestamp fixedNow = std::chrono::sys_days{std::chrono::year{2025} / 3 / 14} + 10h;
inline constexpr Coordinate paris{48.8566, 2.3522};

struct StationSpec {
    std::int64_t id = 0;
    std::string address;
    std::string city;
    std::string postalCode;
    std::optional<double> gazole;  // priced an hour before fixedNow
    double kmNorth = 1;            // from paris
    bool is24h = false;
    bool isHighway = false;
};

inline Station makeStation(const StationSpec& spec)
{
    Station station;
    station.id = spec.id;
    // A degree of latitude spans about 111.2 km, so kmNorth = 2 adds 0.018 and gives 48.8746; a
    // negative value goes south.
    station.latitude = paris.latitude + spec.kmNorth / 111.2;
    station.longitude = paris.longitude;
    station.address = spec.address;
    station.city = spec.city;
    station.postalCode = spec.postalCode;
    station.is24h = spec.is24h;
    station.isHighway = spec.isHighway;
    if (spec.gazole) station.prices.set({FuelType::gazole, *spec.gazole, fixedNow - 1h});
    return station;
}

// A station store over a temporary settings folder whose loads answer `stations` at once.
class StoreFixture {
public:
    StoreFixture()
        : defaults_(directory_.path().toStdString()),
          store_(std::make_unique<StationStore>(
              UserSettings(defaults_),
              [this](double, double, double, std::stop_token) -> FuelAPI::Result {
                  // Read at call time, so an answer set after construction still reaches the next
                  // search.
                  return answer_;
              },
              [] { return fixedNow; }))
    {
    }

    StationStore& store() { return *store_; }
    DefaultsStore& defaults() { return defaults_; }

    // Searches around paris (with `placeName`) and waits for the answer.
    bool load(std::vector<Station> stations,
              std::optional<QString> placeName = QStringLiteral("Paris"))
    {
        answer_ = std::move(stations);
        return loadAnswer(std::move(placeName));
    }

    // Searches with the answer already set, such as an error given to setAnswer. True means only
    // that loading ended, not that it succeeded; false means it outlasted the wait.
    bool loadAnswer(std::optional<QString> placeName = QStringLiteral("Paris"))
    {
        store_->search(paris, std::move(placeName), std::nullopt);
        return QTest::qWaitFor([&] { return !store_->isLoading(); });
    }

    void setAnswer(FuelAPI::Result answer) { answer_ = std::move(answer); }

private:
    // The order matters: the settings are built on the folder's path and the store on the
    // settings, and the store goes first on destruction.
    QTemporaryDir directory_;
    DefaultsStore defaults_;
    FuelAPI::Result answer_ = std::vector<Station>{};
    std::unique_ptr<StationStore> store_;
};

}  // namespace daruvel::screen_testing
