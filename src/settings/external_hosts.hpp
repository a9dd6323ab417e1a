#pragma once

#include "settings/defaults_store.hpp"
#include "settings/map_tiles.hpp"

#include <optional>
#include <string>

namespace daruvel {

// The outside hosts the screens link to or draw from, each a setting with its default.
struct ExternalHosts {
    // The map's background: Plan IGN's tiles unless the settings or the run say otherwise.
    MapTiles tiles = mapTiles(MapBackground::planIgn, std::nullopt, std::nullopt);
    std::string googleMapsHost = "www.google.com";
    std::string wazeHost = "www.waze.com";
    std::string appleMapsHost = "maps.apple.com";
    std::string openStreetMapHost = "www.openstreetmap.org";
    std::string officialSiteHost = "www.prix-carburants.gouv.fr";

    // Names the tile server for this run (a URL template, see tileUrlTemplate), over the
    // settings; set empty, the map draws no tiles (tests run so, offline).
    static constexpr char tileServerVariable[] = "DARUVEL_TILE_SERVER";

    // The saved values, else the defaults above; the tiles of the saved background and server,
    // under the run's tile server when one is given (see mapTiles).
    static ExternalHosts read(const DefaultsStore& store,
                              const std::optional<std::string>& runTileServer);

    friend bool operator==(const ExternalHosts&, const ExternalHosts&) = default;
};

}  // namespace daruvel
