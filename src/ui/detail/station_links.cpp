/*
 * Builds the link pairs that give driving directions to a station, and the text that shares it.
 * Each maker puts the station's coordinate, as coordinateText writes it, into one link with an app
 * scheme and one https link on a host from ExternalHosts, and navigationLinks picks the maker for
 * the chosen app. Nothing is opened here: the functions return strings.
 */
#include "ui/detail/station_links.hpp"

#include "model/french_format.hpp"
#include "model/outside_text.hpp"
#include "ui/detail/coordinate_text.hpp"

namespace daruvel {

AppLinks plansLinks(const Station& station, const ExternalHosts& hosts)
{
    const std::string at = coordinateText(Coordinate::of(station));
    // The %3B is an encoded semicolon, which separates the route's points. Nothing stands before
    // it, so the start is left open and only the destination is given.
    return {"geo:" + at + "?q=" + at, "https://" + hosts.openStreetMapHost +
                                          "/directions?engine=fossgis_osrm_car&route=%3B" + at};
}

AppLinks googleMapsLinks(const Station& station, const ExternalHosts& hosts)
{
    const std::string at = coordinateText(Coordinate::of(station));
    return {"comgooglemaps://?daddr=" + at + "&directionsmode=driving",
            "https://" + hosts.googleMapsHost + "/maps/dir/?api=1&destination=" + at};
}

AppLinks wazeLinks(const Station& station, const ExternalHosts& hosts)
{
    const std::string at = coordinateText(Coordinate::of(station));
    return {"waze://?ll=" + at + "&navigate=yes",
            "https://" + hosts.wazeHost + "/ul?ll=" + at + "&navigate=yes"};
}

AppLinks navigationLinks(NavigationApp app, const Station& station, const ExternalHosts& hosts)
{
    switch (app) {
        case NavigationApp::plans:
            return plansLinks(station, hosts);
        case NavigationApp::googleMaps:
            return googleMapsLinks(station, hosts);
        case NavigationApp::waze:
            break;
    }
    // Waze breaks out of the switch to here, so every path returns a value.
    return wazeLinks(station, hosts);
}

std::string shareText(const Station& station, FuelType fuel, const ExternalHosts& hosts)
{
    std::string text = "\u26FD\uFE0F ";
    if (const auto price = station.price(fuel))
        text += std::string(label(fuel)) + " à " + formatPrice(*price);
    // The feed's texts on one line: no control of theirs reaches the clipboard or breaks it.
    text += " \u2013 " + displayText(station.placeLine()) + "\n";
    text += "https://" + hosts.appleMapsHost + "/?ll=" + coordinateText(Coordinate::of(station)) +
            "&q=Station";
    return text;
}

}  // namespace daruvel
