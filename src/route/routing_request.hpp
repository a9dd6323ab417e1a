#pragma once

#include "model/coordinate.hpp"
#include "model/expected.hpp"
#include "route/route.hpp"

#include <string>
#include <string_view>

namespace daruvel {

// How the texts of a trip name the routing service.
inline constexpr std::string_view routingService = "service d'itinéraire";

// The national road routing service of IGN's Géoplateforme: open, no key.
inline constexpr std::string_view geoplateformeRoutingUrl =
    "https://data.geopf.fr/navigation/itineraire";

// The two protocols a routing address may speak: an address whose path holds "/route/v1/" is
// an OSRM server's route service (https://host/route/v1/driving); any other is asked the way
// the Géoplateforme's itinerary service is.
enum class RoutingProtocol { geoplateforme, osrm };
RoutingProtocol routingProtocol(std::string_view baseUrl);

// The request for a car's fastest route, its line as GeoJSON:
//   Géoplateforme: BASE?resource=bdtopo-osrm&profile=car&optimization=fastest&start=LON,LAT
//                  &end=LON,LAT&geometryFormat=geojson&getSteps=false&getBbox=false
//                  &distanceUnit=kilometer&timeUnit=second
//   OSRM:          BASE/LON,LAT;LON,LAT?overview=full&geometries=geojson&steps=false
std::string routeRequestUrl(std::string_view baseUrl, Coordinate from, Coordinate to);

// The route of either answer, given with a 2xx status: the Géoplateforme's {"geometry":
// {"coordinates": [[lon, lat], …]}, "distance", "duration", "distanceUnit", "timeUnit"}, or
// OSRM's {"code": "Ok", "routes": [{"geometry", "distance" (m), "duration" (s)}]}. The error
// says in French why there is no route: each service's "no route" answer in the same words,
// whatever its status, another status as such, and a route no road can be (see
// implausibleRoad).
Expected<Route, std::string> decodeRouteAnswer(long status, std::string_view body);

}  // namespace daruvel
