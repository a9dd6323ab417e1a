/*
 * Turns the saved background and the optional tile servers into the template, attribution, cache
 * name and zoom limit the map draws with. Saved text becomes a MapBackground through
 * savedMapBackground, and mapTiles starts from that background, applies a named server, then
 * tidies up when no template remains.
 */
#include "settings/map_tiles.hpp"

namespace daruvel {

namespace {

constexpr std::string_view planIgnAttribution = "© IGN – Plan IGN";
constexpr std::string_view openStreetMapAttribution = "© les contributeurs d'OpenStreetMap";

}  // namespace

std::string_view rawValue(MapBackground background)
{
    switch (background) {
        case MapBackground::planIgn:
            return "planIgn";
        case MapBackground::openStreetMap:
            return "openStreetMap";
        case MapBackground::none:
            break;
    }
    return "none";
}

// Compares against rawValue, so both directions share one spelling; a new background must also
// join this list to be read back.
std::optional<MapBackground> mapBackgroundFromRaw(std::string_view raw)
{
    for (const auto background :
         {MapBackground::planIgn, MapBackground::openStreetMap, MapBackground::none}) {
        if (rawValue(background) == raw) return background;
    }
    return std::nullopt;
}

MapBackground savedMapBackground(const std::optional<std::string>& raw)
{
    // An absent value and an unknown name both end at Plan IGN, while a saved "none" is recognised
    // and stays none.
    return mapBackgroundFromRaw(raw.value_or("")).value_or(MapBackground::planIgn);
}

std::string tileUrlTemplate(std::string_view server)
{
    const bool isTemplate = server.find("{z}") != std::string_view::npos &&
                            server.find("{x}") != std::string_view::npos &&
                            server.find("{y}") != std::string_view::npos;
    // No slash is added: "/tiles/" becomes "/tiles/{z}/{x}/{y}.png", but "/tiles" would become
    // "/tiles{z}/{x}/{y}.png".
    if (server.empty() || isTemplate) return std::string(server);
    return std::string(server) + "{z}/{x}/{y}.png";
}

MapTiles mapTiles(MapBackground background, const std::optional<std::string>& savedServer,
                  const std::optional<std::string>& runServer)
{
    const bool openStreetMap = background == MapBackground::openStreetMap;
    MapTiles tiles{.urlTemplate = std::string(openStreetMap ? openStreetMapTiles : planIgnTiles),
                   .attribution = std::string(openStreetMap ? openStreetMapAttribution
                                                            : planIgnAttribution),
                   .id = std::string(rawValue(background)),
                   .maximumZoom = 19};
    if (background == MapBackground::none) tiles.urlTemplate.clear();
    // A run server that is set but empty still counts as given, so it hides the saved one and
    // leaves no tiles.
    auto server = runServer;
    if (!server && background != MapBackground::none) server = savedServer;
    if (server) {
        tiles.urlTemplate = tileUrlTemplate(*server);
        tiles.id = "custom";  // one cache for whatever server is named
    }
    // Reached with no background or an empty server; the id set to "custom" above then goes back
    // to "none".
    if (tiles.urlTemplate.empty()) {
        tiles.attribution.clear();
        tiles.id = rawValue(MapBackground::none);
    }
    return tiles;
}

}  // namespace daruvel
