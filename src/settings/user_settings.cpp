#include "settings/user_settings.hpp"

#include <vector>

namespace daruvel {

std::optional<FuelType> UserSettings::defaultFuel() const
{
    const auto raw = store_.stringValue(defaultFuelKey);
    return raw ? fuelTypeFromRawValue(*raw) : std::nullopt;
}

void UserSettings::setDefaultFuel(FuelType fuel)
{
    store_.setString(defaultFuelKey, rawValue(fuel));
}

double UserSettings::tankLiters() const
{
    return store_.doubleValue(tankLitersKey).value_or(defaultTankLiters);
}

void UserSettings::setTankLiters(double liters)
{
    store_.setDouble(tankLitersKey, liters);
}

double UserSettings::consumption() const
{
    return store_.doubleValue(consumptionKey).value_or(defaultConsumption);
}

void UserSettings::setConsumption(double litersPer100Km)
{
    store_.setDouble(consumptionKey, litersPer100Km);
}

std::set<std::int64_t> UserSettings::favoriteStationIDs() const
{
    const auto saved = store_.integerArray(favoriteStationIDsKey);
    if (!saved) return {};
    return {saved->begin(), saved->end()};
}

void UserSettings::setFavoriteStationIDs(const std::set<std::int64_t>& ids)
{
    const std::vector<std::int64_t> array(ids.begin(), ids.end());
    store_.setIntegerArray(favoriteStationIDsKey, array);
}

std::string UserSettings::recentPlaces() const
{
    return store_.bytes(recentPlacesKey);
}

void UserSettings::setRecentPlaces(std::string_view bytes)
{
    store_.setBytes(recentPlacesKey, bytes);
}

std::string UserSettings::positionPlace() const
{
    return store_.bytes(positionPlaceKey);
}

void UserSettings::setPositionPlace(std::string_view bytes)
{
    store_.setBytes(positionPlaceKey, bytes);
}

}  // namespace daruvel
