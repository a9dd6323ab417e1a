#pragma once

#include "feed/feed_error.hpp"
#include "feed/feed_observer.hpp"
#include "feed/feed_query.hpp"
#include "feed/fuel_api.hpp"
#include "model/coordinate.hpp"
#include "model/expected.hpp"
#include "model/station.hpp"
#include "route/routing_client.hpp"

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

namespace daruvel {

// What one trip asks for.
struct TripRequest {
    Coordinate from;
    Coordinate to;
    double corridorKm = 0;
    std::string routingUrl;  // empty: the straight line
};

// The route, and the feed queries that bring the stations of its corridor.
struct TripPlan {
    PlannedRoute planned;
    std::vector<FeedQuery> queries;
};

// The route, and the feed's stations around it.
struct Trip {
    PlannedRoute planned;
    std::vector<Station> stations;
};

// Why a trip has no plan; nothing was asked of the feed.
struct TripProblem {
    enum class Kind {
        refusedRoutingAddress,  // the URL policy refuses it (`reason` says why)
        unwritableCorridor,     // a number of the corridor cannot be written in a query
    };
    Kind kind;
    std::string reason;
};

// What a routing address the URL policy refuses gives: the straight line, the reason said as
// any other failure of the service is, or no plan at all.
enum class RefusedRoutingAddress { straightLine, noPlan };

// The stations on the way from A to B: the road from the routing service, else the straight
// line and why, then the feed's stations within the corridor around it. Two steps, so that a
// caller can refuse a plan before the feed is asked; the stop ends either early. Safe on any
// thread; the client must outlive it.
class TripSearch {
public:
    // Each routing request gives up after `routingTimeout` without data.
    TripSearch(const FuelAPI& api, std::chrono::milliseconds routingTimeout);

    Expected<TripPlan, TripProblem> plan(
        const TripRequest& request, std::stop_token stop,
        RefusedRoutingAddress refused = RefusedRoutingAddress::straightLine) const;
    FuelAPI::Result stations(const TripPlan& plan, std::stop_token stop,
                             FeedObserver* progress = nullptr) const;

    // Both steps as one result: a corridor that cannot be asked is FeedError::unwritableQuery,
    // a stop during the routing a cancellation.
    Expected<Trip, FeedError> find(const TripRequest& request, std::stop_token stop) const;

private:
    const FuelAPI& api_;
    std::chrono::milliseconds routingTimeout_;
};

}  // namespace daruvel
