/*
 * Starts from the built-in hosts, overwrites each one that has a saved setting, and lets the
 * environment's tile server win over both.
 */
#include "ui/shell/external_hosts.hpp"

namespace daruvel {

ExternalHosts ExternalHosts::read(const DefaultsStore& store,
                                  const std::optional<std::string>& tileServerFromEnvironment)
{
    ExternalHosts hosts;
    const auto take = [&store](std::string_view key, std::string& value) {
        if (auto saved = store.stringValue(key)) value = std::move(*saved);
    };
    take(tileServerKey, hosts.tileServer);
    take(googleMapsHostKey, hosts.googleMapsHost);
    take(wazeHostKey, hosts.wazeHost);
    take(appleMapsHostKey, hosts.appleMapsHost);
    take(openStreetMapHostKey, hosts.openStreetMapHost);
    take(officialSiteHostKey, hosts.officialSiteHost);
    // Presence decides, not content: a variable set to an empty string still replaces the saved
    // server.
    if (tileServerFromEnvironment) hosts.tileServer = *tileServerFromEnvironment;
    return hosts;
}

}  // namespace daruvel
