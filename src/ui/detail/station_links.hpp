#pragma once

#include "model/fuel_type.hpp"
#include "model/station.hpp"
#include "settings/external_hosts.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace daruvel {

// An app link and the web link to open when no app takes it.
struct AppLinks {
    std::string app;
    std::string web;

    friend bool operator==(const AppLinks&, const AppLinks&) = default;
};

// Driving directions to the station. The system maps app is reached through a geo: link,
// with OpenStreetMap's directions as the fallback.
AppLinks plansLinks(const Station& station, const ExternalHosts& hosts);
AppLinks googleMapsLinks(const Station& station, const ExternalHosts& hosts);
AppLinks wazeLinks(const Station& station, const ExternalHosts& hosts);

// The ways there the detail offers, in their order.
enum class NavigationApp : std::uint8_t { plans, googleMaps, waze };
inline constexpr std::array<NavigationApp, 3> allNavigationApps{
    NavigationApp::plans, NavigationApp::googleMaps, NavigationApp::waze};

AppLinks navigationLinks(NavigationApp app, const Station& station, const ExternalHosts& hosts);

// The text shared about a station: the fuel's price when known, the address, and a map link.
std::string shareText(const Station& station, FuelType fuel, const ExternalHosts& hosts);

}  // namespace daruvel
