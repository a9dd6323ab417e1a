/*
 * Starts from the default hosts and overlays what the store holds, then lets mapTiles settle the
 * tiles.
 */
#include "settings/external_hosts.hpp"
#include "settings/settings_keys.hpp"

namespace daruvel {

ExternalHosts ExternalHosts::read(const DefaultsStore& store,
                                  const std::optional<std::string>& runTileServer)
{
    ExternalHosts hosts;
    // A missing key or a value that is not a string leaves the default in place; a saved empty
    // string replaces it.
    const auto take = [&store](std::string_view key, std::string& value) {
        if (auto saved = store.stringValue(key)) value = std::move(*saved);
    };
    take(SettingsKeys::googleMapsHost, hosts.googleMapsHost);
    take(SettingsKeys::wazeHost, hosts.wazeHost);
    take(SettingsKeys::appleMapsHost, hosts.appleMapsHost);
    take(SettingsKeys::openStreetMapHost, hosts.openStreetMapHost);
    take(SettingsKeys::officialSiteHost, hosts.officialSiteHost);
    // The run's server is passed separately from the saved one, because it must win.
    hosts.tiles = mapTiles(savedMapBackground(store.stringValue(SettingsKeys::mapBackground)),
                           store.stringValue(SettingsKeys::mapTileServer), runTileServer);
    return hosts;
}

}  // namespace daruvel
