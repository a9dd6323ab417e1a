#pragma once

#include "feed/feed_configuration.hpp"
#include "feed/feed_error.hpp"
#include "feed/feed_observer.hpp"
#include "feed/feed_query.hpp"
#include "model/expected.hpp"
#include "feed/feed_record.hpp"
#include "model/station.hpp"
#include "model/station_query.hpp"
#include "net/clock.hpp"
#include "net/transport.hpp"
#include "net/transport_options.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace daruvel {

class PageFetcher;

// The client of the open-data price feed. Calls block the calling thread until the stations,
// an error or a stop of the token; several may run at once from different threads. A program
// builds one and hands it to whatever asks the feed, so that every query shares its
// connections.
class FuelAPI {
public:
    using Result = Expected<std::vector<Station>, FeedError>;

    // A client over libcurl; refused when the configuration does not validate.
    static Expected<std::unique_ptr<FuelAPI>, ConfigurationError> create(
        const FeedConfiguration& configuration);

    // Each search, all its queries, pages and attempts, ends after `searchDeadline`.
    FuelAPI(std::string baseUrl, std::shared_ptr<Transport> transport,
            std::shared_ptr<const Clock> clock,
            std::chrono::milliseconds searchDeadline = TransportOptions{}.deadline);

    // Stations within the query's radius (at least 0.5 km) of its centre, at most 2000,
    // nearest first. None, without a request, when the query is not valid; refused, without a
    // request, when a number is too large to write.
    Result fetchStations(const StationQuery& query, std::stop_token stop,
                         FeedObserver* observer = nullptr) const;
    // Stations with these ids, in chunks of 50 fetched one after the other; an empty list
    // makes no request. Ids that match nothing are left out.
    Result fetchStations(std::span<const std::int64_t> ids, std::stop_token stop,
                         FeedObserver* observer = nullptr) const;
    // Stations matching any of these queries, run one after the other in the given order;
    // each id once, where it first came.
    Result fetchStations(std::span<const FeedQuery> queries, std::stop_token stop,
                         FeedObserver* observer = nullptr) const;

private:
    // One query: its first page alone, then every further page at once; the stations in the
    // server's order, each id once (its first occurrence).
    Result fetchAll(const FeedQuery& query, PageFetcher& fetcher, FeedObserver* observer) const;
    // One page, with its retries.
    Expected<StationPage, FeedError> fetchPage(const FeedQuery& query, std::int64_t offset,
                                               PageFetcher& fetcher) const;

    std::string baseUrl_;
    std::shared_ptr<Transport> transport_;
    std::shared_ptr<const Clock> clock_;
    std::chrono::milliseconds searchDeadline_;
};

}  // namespace daruvel
