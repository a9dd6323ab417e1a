#pragma once

#include "feed/fuel_api.hpp"
#include "model/coordinate.hpp"
#include "model/station_query.hpp"

#include <cstdint>
#include <span>
#include <stop_token>

namespace daruvel {

// The two queries a check makes; the programs answer them from the feed client, tests from
// their own stations.
class AlertFeed {
public:
    virtual ~AlertFeed() = default;
    virtual FuelAPI::Result stationsWithIds(std::span<const std::int64_t> ids) = 0;
    virtual FuelAPI::Result stationsNear(Coordinate center, double radiusKm) = 0;
};

class FuelApiAlertFeed final : public AlertFeed {
public:
    FuelApiAlertFeed(const FuelAPI& api, std::stop_token stop) : api_(api), stop_(std::move(stop)) {}

    FuelAPI::Result stationsWithIds(std::span<const std::int64_t> ids) override
    {
        return api_.fetchStations(ids, stop_);
    }
    FuelAPI::Result stationsNear(Coordinate center, double radiusKm) override
    {
        return api_.fetchStations(StationQuery{center, radiusKm}, stop_);
    }

private:
    const FuelAPI& api_;
    std::stop_token stop_;
};

}  // namespace daruvel
