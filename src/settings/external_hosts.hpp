#pragma once

#include "settings/defaults_store.hpp"

#include <optional>
#include <string>

namespace daruvel {

// The outside hosts the screens link to or draw from, each a setting with its default.
struct ExternalHosts {
    // Tiles are this prefix followed by "z/x/y.png"; empty draws no tiles at all.
    std::string tileServer = "https://tile.openstreetmap.org/";
    std::string googleMapsHost = "www.google.com";
    std::string wazeHost = "www.waze.com";
    std::string appleMapsHost = "maps.apple.com";
    std::string openStreetMapHost = "www.openstreetmap.org";
    std::string officialSiteHost = "www.prix-carburants.gouv.fr";

    // Names the tile server for this run, over the setting; set empty, the map draws no tiles
    // (tests and screenshots run so, offline).
    static constexpr char tileServerVariable[] = "DARUVEL_TILE_SERVER";

    // The saved values, else the defaults above; then the variable's tile server, when given.
    static ExternalHosts read(const DefaultsStore& store,
                              const std::optional<std::string>& tileServerFromEnvironment);

    friend bool operator==(const ExternalHosts&, const ExternalHosts&) = default;
};

}  // namespace daruvel
