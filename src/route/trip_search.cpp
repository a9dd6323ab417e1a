/*
 * Takes a trip request to a route, then to the feed queries for the corridor around it, then to
 * stations. plan() does the first two steps without touching the feed, stations() sends the plan's
 * queries, and find() chains them, folding both kinds of failure into one FeedError.
 */
#include "route/trip_search.hpp"

#include "net/curl_transport.hpp"
#include "net/url_policy.hpp"
#include "route/corridor_query.hpp"

#include <memory>
#include <utility>

namespace daruvel {

TripSearch::TripSearch(const FuelAPI& api, std::chrono::milliseconds routingTimeout)
    : api_(api), routingTimeout_(routingTimeout)
{
}

Expected<TripPlan, TripProblem> TripSearch::plan(const TripRequest& request, std::stop_token stop,
                                                 RefusedRoutingAddress refused) const
{
    PlannedRoute planned;
    if (request.routingUrl.empty()) {
        planned = planRoute(nullptr, request.from, request.to, std::move(stop));
    } else if (const auto why = urlRefusal(request.routingUrl)) {
        // The refusal is settled before any client is built, so nothing is sent to that address.
        if (refused == RefusedRoutingAddress::noPlan)
            return TripProblem{TripProblem::Kind::refusedRoutingAddress, std::string(*why)};
        planned = {straightRoute(request.from, request.to),
                   "adresse refusée : " + std::string(*why)};
    } else {
        const RoutingClient client(
            request.routingUrl,
            std::make_shared<CurlTransport>(TransportOptions{.timeout = routingTimeout_}));
        planned = planRoute(&client, request.from, request.to, std::move(stop));
    }
    // The queries are drawn from the route's line, so this must come before `planned` is moved
    // into the result.
    auto queries = corridorQueries(planned.route.line, request.corridorKm);
    if (!queries) return TripProblem{TripProblem::Kind::unwritableCorridor, {}};
    return TripPlan{std::move(planned), std::move(*queries)};
}

FuelAPI::Result TripSearch::stations(const TripPlan& plan, std::stop_token stop,
                                     FeedObserver* progress) const
{
    return api_.fetchStations(plan.queries, std::move(stop), progress);
}

Expected<Trip, FeedError> TripSearch::find(const TripRequest& request, std::stop_token stop) const
{
    auto plan = this->plan(request, stop);
    // Tested before the plan: whether the stopped routing left a plan or a problem, the caller
    // gets a cancellation.
    if (stop.stop_requested()) return FeedError::cancellation();
    // A refused address gives the straight line here, by plan()'s default, so the corridor is the
    // one problem left.
    if (!plan) return FeedError::unwritableQuery();
    auto stations = this->stations(*plan, std::move(stop));
    if (!stations) return stations.error();
    return Trip{std::move(plan->planned), std::move(stations).value()};
}

}  // namespace daruvel
