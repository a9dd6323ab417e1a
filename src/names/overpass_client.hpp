#pragma once

#include "model/expected.hpp"
#include "model/geo_box.hpp"
#include "names/osm_fuel_station.hpp"
#include "net/transport.hpp"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

// The public Overpass server, when no setting, variable or demo names another.
inline constexpr std::string_view publicOverpassUrl = "https://overpass-api.de/api/interpreter";
// Names the Overpass endpoint for this run, over the setting and the demo's stand-in.
inline constexpr char overpassUrlVariable[] = "DARUVEL_OVERPASS_URL";

// The variable's endpoint, else the demo's stand-in, else the saved one, else the public one.
std::string overpassEndpoint(const std::optional<std::string>& fromEnvironment,
                             const std::optional<std::string>& demo,
                             const std::optional<std::string>& saved);

// The GET URL of the one query an area takes: every amenity=fuel node, way and relation in
// the box, with their tags and the centres of ways and relations, in JSON.
std::string overpassRequestUrl(std::string_view endpoint, const GeoBox& area);

// The client of one Overpass endpoint: one request an area, no retry (the caller asks again
// later). Anything but a JSON answer, a server at capacity included, fails with a French
// reason; a stop gives "annulé".
class OverpassClient {
public:
    OverpassClient(std::string endpoint, std::shared_ptr<Transport> transport);

    Expected<std::vector<OsmFuelStation>, std::string> fuelStations(const GeoBox& area,
                                                                    std::stop_token stop) const;

private:
    std::string endpoint_;
    std::shared_ptr<Transport> transport_;
};

}  // namespace daruvel
