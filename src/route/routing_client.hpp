#pragma once

#include "net/transport.hpp"
#include "model/coordinate.hpp"
#include "model/expected.hpp"
#include "route/route.hpp"

#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace daruvel {

// A route, and when it is only the straight line, why the road route is missing (French).
struct PlannedRoute {
    Route route;
    std::optional<std::string> straightLineReason;

    friend bool operator==(const PlannedRoute&, const PlannedRoute&) = default;
};

// The client of one routing service (see routeRequestUrl). One request a route, no retry:
// the straight line stands in when the service cannot answer.
class RoutingClient {
public:
    RoutingClient(std::string baseUrl, std::shared_ptr<Transport> transport);

    // The road route, or why there is none in French; a stop gives "annulé".
    Expected<Route, std::string> fetchRoute(Coordinate from, Coordinate to,
                                            std::stop_token stop) const;

private:
    std::string baseUrl_;
    std::shared_ptr<Transport> transport_;
};

// The road route from `client`, or the straight line with the reason when there is no client
// (no service set) or it fails.
PlannedRoute planRoute(const RoutingClient* client, Coordinate from, Coordinate to,
                       std::stop_token stop);

}  // namespace daruvel
