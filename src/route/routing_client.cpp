#include "route/routing_client.hpp"

#include "route/route_plausibility.hpp"
#include "route/routing_request.hpp"

namespace daruvel {

namespace {

std::string transportReason(TransportFailure failure)
{
    switch (failure) {
        case TransportFailure::cannotConnect:
            return "service d'itinéraire injoignable";
        case TransportFailure::timedOut:
            return "le service d'itinéraire ne répond pas";
        case TransportFailure::tls:
            return "la connexion sécurisée au service d'itinéraire a échoué";
        case TransportFailure::redirectRefused:
            return "le service d'itinéraire renvoie vers une autre adresse, refusée car non "
                   "sécurisée";
        case TransportFailure::connectionLost:
            return "la connexion au service d'itinéraire a été interrompue";
        case TransportFailure::other:
            break;
    }
    return "la requête au service d'itinéraire a échoué";
}

}  // namespace

RoutingClient::RoutingClient(std::string baseUrl, std::shared_ptr<Transport> transport)
    : baseUrl_(std::move(baseUrl)), transport_(std::move(transport))
{
}

Expected<Route, std::string> RoutingClient::fetchRoute(Coordinate from, Coordinate to,
                                                       std::stop_token stop) const
{
    const auto session = transport_->openSession();
    const std::stop_callback wakeOnStop(stop, [&session] { session->wake(); });
    if (stop.stop_requested()) return std::string("annulé");
    const RequestId request = session->start(routeRequestUrl(baseUrl_, from, to));
    while (true) {
        auto finished = session->wait(std::nullopt);
        if (stop.stop_requested()) return std::string("annulé");
        if (!finished || finished->request != request) continue;
        if (const auto* failure = std::get_if<TransportFailure>(&finished->outcome))
            return transportReason(*failure);
        const auto& response = std::get<HttpResponse>(finished->outcome);
        auto route = decodeRouteAnswer(response.status, response.body);
        if (!route) return route;
        if (auto why = implausibleTrip(*route, from, to)) return std::move(*why);
        return route;
    }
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
