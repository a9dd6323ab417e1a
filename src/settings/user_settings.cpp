/*
 * Turns the raw strings, numbers, arrays and bytes of a DefaultsStore into typed settings and
 * back. Nothing is cached here: each getter asks the store again, and checks or falls back on what
 * it finds, while setters pass their value on and return the store's error code. Favourites
 * differ, being changed inside a store update rather than by a separate read and write.
 */
#include "settings/user_settings.hpp"

#include "model/raw_value.hpp"
#include "settings/settings_keys.hpp"

#include <vector>

namespace daruvel {

std::optional<FuelType> UserSettings::defaultFuel() const
{
    const auto raw = store_.stringValue(SettingsKeys::defaultFuel);
    // A saved text that matches no fuel ends up like a missing one: absent.
    return raw ? fromRawValue(allFuelTypes, *raw) : std::nullopt;
}

std::error_code UserSettings::setDefaultFuel(FuelType fuel)
{
    return store_.setString(SettingsKeys::defaultFuel, rawValue(fuel));
}

std::optional<double> UserSettings::within(std::string_view key, Range range) const
{
    const auto value = store_.doubleValue(key);
    // Both bounds count, so a tank of 150 is kept and 151 is refused. A NaN fails both comparisons
    // and is refused too.
    if (!value || !range.contains(*value)) return std::nullopt;
    return value;
}

double UserSettings::tankLiters() const
{
    return within(SettingsKeys::tankLiters, tankLitersRange).value_or(defaultTankLiters);
}

std::error_code UserSettings::setTankLiters(double liters)
{
    // Written without a range check: 200 would be saved, and tankLiters() would then answer 50.
    return store_.setDouble(SettingsKeys::tankLiters, liters);
}

double UserSettings::consumption() const
{
    return within(SettingsKeys::consumption, consumptionRange).value_or(defaultConsumption);
}

std::error_code UserSettings::setConsumption(double litersPer100Km)
{
    return store_.setDouble(SettingsKeys::consumption, litersPer100Km);
}

std::set<std::int64_t> UserSettings::favoriteStationIDs() const
{
    const auto saved = store_.integerArray(SettingsKeys::favoriteStationIDs);
    if (!saved) return {};
    // The set drops duplicates a saved list may hold and orders the ids.
    return {saved->begin(), saved->end()};
}

Expected<bool, std::error_code> UserSettings::setFavorite(std::int64_t id, bool starred)
{
    bool changed = false;
    const auto error =
        store_.updateIntegerArray(SettingsKeys::favoriteStationIDs, [&](std::vector<std::int64_t> saved) {
            std::set<std::int64_t> ids(saved.begin(), saved.end());
            // With 3 and 7 saved, starring 7 inserts nothing and leaves this false; unstarring 7
            // erases one id and makes it true.
            changed = starred ? ids.insert(id).second : ids.erase(id) > 0;
            return std::vector<std::int64_t>(ids.begin(), ids.end());
        });
    // Tested before the flag, which the callback may already have set to true when the write
    // fails.
    if (error) return error;
    return changed;
}

std::string UserSettings::recentPlaces() const
{
    return store_.bytes(SettingsKeys::recentPlaces);
}

std::error_code UserSettings::setRecentPlaces(std::string_view bytes)
{
    return store_.setBytes(SettingsKeys::recentPlaces, bytes);
}

std::string UserSettings::positionPlace() const
{
    return store_.bytes(SettingsKeys::positionPlace);
}

std::error_code UserSettings::setPositionPlace(std::string_view bytes)
{
    return store_.setBytes(SettingsKeys::positionPlace, bytes);
}

std::optional<std::string> UserSettings::routingUrl() const
{
    return store_.stringValue(SettingsKeys::routingUrl);
}

std::optional<std::string> UserSettings::overpassUrl() const
{
    return store_.stringValue(SettingsKeys::overpassUrl);
}

std::optional<std::string> UserSettings::geocoderUrl() const
{
    return store_.stringValue(SettingsKeys::geocoderUrl);
}

MapBackground UserSettings::mapBackground() const
{
    return savedMapBackground(store_.stringValue(SettingsKeys::mapBackground));
}

std::error_code UserSettings::setMapBackground(MapBackground background)
{
    return store_.setString(SettingsKeys::mapBackground, rawValue(background));
}

}  // namespace daruvel
