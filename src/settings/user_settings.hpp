#pragma once

#include "model/fuel_type.hpp"
#include "settings/defaults_store.hpp"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace daruvel {

// The few things Daruvel keeps across launches, under their keys and with their fallbacks,
// so that the app's stores and the CLI read and write them the same way.
class UserSettings {
public:
    static constexpr std::string_view defaultFuelKey = "defaultFuel";
    static constexpr std::string_view tankLitersKey = "tankLiters";
    static constexpr std::string_view consumptionKey = "consumption";
    static constexpr std::string_view favoriteStationIDsKey = "favoriteStationIDs";
    static constexpr std::string_view recentPlacesKey = "recentPlaces";
    static constexpr std::string_view positionPlaceKey = "positionPlace";

    static constexpr double defaultTankLiters = 50.0;
    static constexpr double defaultConsumption = 6.5;

    explicit UserSettings(DefaultsStore& store) : store_(store) {}

    // Absent when nothing, or no fuel's raw value, is saved.
    std::optional<FuelType> defaultFuel() const;
    void setDefaultFuel(FuelType fuel);

    // The saved numbers, else their defaults.
    double tankLiters() const;
    void setTankLiters(double liters);
    double consumption() const;
    void setConsumption(double litersPer100Km);

    // Empty when nothing readable is saved.
    std::set<std::int64_t> favoriteStationIDs() const;
    void setFavoriteStationIDs(const std::set<std::int64_t>& ids);

    // The recent places' JSON bytes; empty when the key is missing.
    std::string recentPlaces() const;
    void setRecentPlaces(std::string_view bytes);

    // The place chosen in Réglages as the device's position, in the recent places' form (a
    // list of one); empty when the key is missing: the system's positioning.
    std::string positionPlace() const;
    void setPositionPlace(std::string_view bytes);

private:
    DefaultsStore& store_;
};

}  // namespace daruvel
