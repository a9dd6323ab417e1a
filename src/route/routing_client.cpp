/*
 * Turns one request to a routing service into a route or a French reason, then lets the straight
 * line replace whatever failed. The answer passes through transport, decoding and a check against
 * the requested ends, and the first failure ends the path.
 */
#include "route/routing_client.hpp"

#include "net/failure_text.hpp"
#include "net/single_request.hpp"
#include "route/route_plausibility.hpp"
#include "route/routing_request.hpp"

namespace daruvel {

RoutingClient::RoutingClient(std::string baseUrl, std::shared_ptr<Transport> transport)
    : baseUrl_(std::move(baseUrl)), transport_(std::move(transport))
{
}

Expected<Route, std::string> RoutingClient::fetchRoute(Coordinate from, Coordinate to,
                                                       std::stop_token stop) const
{
    const auto outcome =
        requestOnce(*transport_, routeRequestUrl(baseUrl_, from, to), std::move(stop));
    if (!outcome) return std::string("annulé");
    if (const auto* failure = std::get_if<TransportFailure>(&*outcome))
        return failureReason(*failure, routingService);
    const auto& response = std::get<HttpResponse>(*outcome);
    // Error statuses are decoded too, because the body may say that no route exists.
    auto route = decodeRouteAnswer(response.status, response.body);
    if (!route) return route;
    // Decoding does not know the requested ends. For points 10 km apart, a road over 60 km is
    // refused.
    if (auto why = implausibleTrip(*route, from, to)) return std::move(*why);
    return route;
}

PlannedRoute planRoute(const RoutingClient* client, Coordinate from, Coordinate to,
                       std::stop_token stop)
{
    if (!client) return {straightRoute(from, to), "aucun service d'itinéraire n'est réglé"};
    auto fetched = client->fetchRoute(from, to, std::move(stop));
    if (!fetched) return {straightRoute(from, to), std::move(fetched).error()};
    return {std::move(fetched).value(), std::nullopt};
}

}  // namespace daruvel
