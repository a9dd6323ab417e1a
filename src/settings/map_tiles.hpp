#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace daruvel {

// The map's background, chosen in Réglages › Fond de carte.
enum class MapBackground { planIgn, openStreetMap, none };

// "planIgn", "openStreetMap", "none": the settings file's values.
std::string_view rawValue(MapBackground background);
std::optional<MapBackground> mapBackgroundFromRaw(std::string_view raw);
// The background a saved value names; Plan IGN for none or an unknown one.
MapBackground savedMapBackground(const std::optional<std::string>& raw);

// The Géoplateforme's Plan IGN raster layer over WMTS, tile matrix set PM (the Web Mercator
// grid), no key needed.
inline constexpr std::string_view planIgnTiles =
    "https://data.geopf.fr/wmts?SERVICE=WMTS&REQUEST=GetTile&VERSION=1.0.0"
    "&LAYER=GEOGRAPHICALGRIDSYSTEMS.PLANIGNV2&STYLE=normal&TILEMATRIXSET=PM"
    "&TILEMATRIX={z}&TILEROW={y}&TILECOL={x}&FORMAT=image/png";
inline constexpr std::string_view openStreetMapTiles = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";

// What the map draws under its markers.
struct MapTiles {
    std::string urlTemplate;  // with {z}, {x} and {y}; empty: no tiles, a plain background
    std::string attribution;  // shown by the app itself over the map while tiles are drawn
    std::string id;           // names the tiles' own cache: "planIgn", "openStreetMap", "custom"
    int maximumZoom = 19;

    friend bool operator==(const MapTiles&, const MapTiles&) = default;
};

// A tile server as the settings and the variable give it: a URL template with {z}, {x} and
// {y} as is, anything else a prefix followed by "{z}/{x}/{y}.png"; empty stays empty.
std::string tileUrlTemplate(std::string_view server);

// The tiles of `background`, unless a server is named: the saved one (mapTileServer) over
// the background's own, the run's one (DARUVEL_TILE_SERVER, the demo's stand-in) over both,
// even with no background. Tiles from a named server keep the background's attribution
// (Plan IGN's when none is chosen).
MapTiles mapTiles(MapBackground background, const std::optional<std::string>& savedServer,
                  const std::optional<std::string>& runServer);

}  // namespace daruvel
