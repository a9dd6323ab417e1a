/*
 * Gives each settings entry its text as a compile-time constant, so a getter and a setter that
 * name the same member cannot drift apart in spelling. UserSettings passes these to DefaultsStore
 * on its reads and writes. The quoted text is what the store is asked for, not the member's name:
 * changing it leaves a value saved under the old text unread.
 */
#pragma once

#include <string_view>

namespace daruvel {

// Every key of the settings file, in one table: the app, the CLI and the hosts read them here.
struct SettingsKeys {
    // A view of a string literal, which lives as long as the program, so it can be kept or passed
    // on without a copy.
    static constexpr std::string_view defaultFuel = "defaultFuel";
    static constexpr std::string_view tankLiters = "tankLiters";
    static constexpr std::string_view consumption = "consumption";
    static constexpr std::string_view favoriteStationIDs = "favoriteStationIDs";
    static constexpr std::string_view recentPlaces = "recentPlaces";
    static constexpr std::string_view positionPlace = "positionPlace";
    static constexpr std::string_view routingUrl = "routingUrl";
    static constexpr std::string_view overpassUrl = "overpassUrl";
    static constexpr std::string_view geocoderUrl = "geocoderUrl";
    static constexpr std::string_view mapBackground = "mapBackground";

    static constexpr std::string_view mapTileServer = "mapTileServer";
    static constexpr std::string_view googleMapsHost = "googleMapsHost";
    static constexpr std::string_view wazeHost = "wazeHost";
    static constexpr std::string_view appleMapsHost = "appleMapsHost";
    static constexpr std::string_view openStreetMapHost = "openStreetMapHost";
    static constexpr std::string_view officialSiteHost = "officialSiteHost";
};

}  // namespace daruvel
