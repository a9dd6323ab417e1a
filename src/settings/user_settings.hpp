#pragma once

#include "model/expected.hpp"
#include "model/fuel_type.hpp"
#include "settings/defaults_store.hpp"
#include "settings/map_tiles.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace daruvel {

// The few things Daruvel keeps across launches, under their keys (SettingsKeys) and with
// their fallbacks, so that the app's stores and the CLI read and write them the same way.
// Every setter reports a failed write.
class UserSettings {
public:
    // A closed range of the app's settings screen.
    struct Range {
        double lower;
        double upper;

        bool contains(double value) const { return value >= lower && value <= upper; }
    };
    static constexpr Range tankLitersRange{10, 150};
    static constexpr Range consumptionRange{2, 20};

    static constexpr double defaultTankLiters = 50.0;
    static constexpr double defaultConsumption = 6.5;

    explicit UserSettings(DefaultsStore& store) : store_(store) {}

    DefaultsStore& store() const { return store_; }

    // Absent when nothing, or no fuel's raw value, is saved.
    std::optional<FuelType> defaultFuel() const;
    [[nodiscard]] std::error_code setDefaultFuel(FuelType fuel);

    // The saved numbers when within their range, else their defaults: a hand-edited 1e300 or
    // −5 is as unusable as a text.
    double tankLiters() const;
    [[nodiscard]] std::error_code setTankLiters(double liters);
    double consumption() const;
    [[nodiscard]] std::error_code setConsumption(double litersPer100Km);

    // Empty when nothing readable is saved.
    std::set<std::int64_t> favoriteStationIDs() const;
    // Stars or unstars one station in the saved set as it is on disk at this moment, so that
    // what other processes starred meanwhile stays. True when the saved set changed.
    [[nodiscard]] Expected<bool, std::error_code> setFavorite(std::int64_t id, bool starred);

    // The recent places' JSON bytes; empty when the key is missing.
    std::string recentPlaces() const;
    [[nodiscard]] std::error_code setRecentPlaces(std::string_view bytes);

    // The place chosen in Réglages as the device's position, in the recent places' form (a
    // list of one); empty when the key is missing: the system's positioning.
    std::string positionPlace() const;
    [[nodiscard]] std::error_code setPositionPlace(std::string_view bytes);

    // The routing service's address, when one is saved; saved empty, trips take the straight
    // line.
    std::optional<std::string> routingUrl() const;
    // The Overpass endpoint that names the stations, when one is saved.
    std::optional<std::string> overpassUrl() const;

    // The address search's base (its /search is asked), when one is saved.
    std::optional<std::string> geocoderUrl() const;

    // The map's background; Plan IGN when none (or an unknown one) is saved.
    MapBackground mapBackground() const;
    [[nodiscard]] std::error_code setMapBackground(MapBackground background);

private:
    std::optional<double> within(std::string_view key, Range range) const;

    DefaultsStore& store_;
};

}  // namespace daruvel
