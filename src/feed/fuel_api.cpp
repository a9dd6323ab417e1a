#include "feed/fuel_api.hpp"

#include "feed/curl_transport.hpp"
#include "feed/feed_limits.hpp"
#include "feed/feed_query.hpp"
#include "feed/page_fetcher.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <unordered_set>

namespace daruvel {

namespace {

// What shared() is created from, guarded so that it cannot change once the client exists.
struct SharedSetup {
    std::mutex mutex;
    FeedConfiguration configuration;
    bool created = false;
};

SharedSetup& sharedSetup()
{
    static SharedSetup setup;
    return setup;
}

}  // namespace

Expected<std::unique_ptr<FuelAPI>, ConfigurationError> FuelAPI::create(
    const FeedConfiguration& configuration)
{
    if (auto error = validate(configuration)) return std::move(*error);
    return std::make_unique<FuelAPI>(configuration.baseUrl,
                                     std::make_shared<CurlTransport>(configuration),
                                     std::make_shared<SteadyClock>());
}

FuelAPI::FuelAPI(std::string baseUrl, std::shared_ptr<Transport> transport,
                 std::shared_ptr<const Clock> clock)
    : baseUrl_(std::move(baseUrl)), transport_(std::move(transport)), clock_(std::move(clock))
{
}

std::optional<ConfigurationError> FuelAPI::configureShared(const FeedConfiguration& configuration)
{
    if (auto error = validate(configuration)) return error;
    auto& setup = sharedSetup();
    const std::lock_guard lock(setup.mutex);
    if (setup.created)
        return ConfigurationError{
            "Le client des prix est déjà en service : sa configuration ne peut plus changer."};
    setup.configuration = configuration;
    return std::nullopt;
}

FuelAPI& FuelAPI::shared()
{
    static const std::unique_ptr<FuelAPI> instance = [] {
        auto& setup = sharedSetup();
        const std::lock_guard lock(setup.mutex);
        setup.created = true;
        return create(setup.configuration).value();  // validated when it was set
    }();
    return *instance;
}

FuelAPI::Result FuelAPI::fetchStations(double latitude, double longitude, double radiusKm,
                                       std::stop_token stop, FeedObserver* observer) const
{
    // Nothing lies within a distance that is not a number of a place that is not one; and the
    // query carries only plain decimal numbers.
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || !std::isfinite(radiusKm))
        return std::vector<Station>{};
    const auto session = transport_->openSession();
    PageFetcher fetcher(*session, *clock_, std::move(stop), observer);
    return fetchAll(radiusFilter(latitude, longitude, radiusKm), fetcher, observer);
}

FuelAPI::Result FuelAPI::fetchStations(std::span<const std::int64_t> ids, std::stop_token stop,
                                       FeedObserver* observer) const
{
    std::vector<Station> stations;
    if (ids.empty()) return stations;
    const auto session = transport_->openSession();
    PageFetcher fetcher(*session, *clock_, std::move(stop), observer);
    for (std::size_t start = 0; start < ids.size(); start += feedIdsPerQuery) {
        const auto chunk = ids.subspan(start, std::min(feedIdsPerQuery, ids.size() - start));
        auto found = fetchAll(idsFilter(chunk), fetcher, observer);
        if (!found) return std::move(found).error();
        std::move(found->begin(), found->end(), std::back_inserter(stations));
    }
    return stations;
}

FuelAPI::Result FuelAPI::fetchAll(const std::string& where, PageFetcher& fetcher,
                                  FeedObserver* observer) const
{
    auto first = fetchPage(where, 0, fetcher);
    if (!first) return std::move(first).error();
    std::vector<RawRecord> records = std::move(first->results);

    std::vector<std::string> urls;
    const std::int64_t limit = std::min(feedMaxResults, first->total_count);
    for (std::int64_t offset = feedPageSize; offset < limit; offset += feedPageSize)
        urls.push_back(pageUrl(baseUrl_, where, offset));
    if (observer) observer->pagesExpected(static_cast<int>(urls.size()) + 1);

    const auto failure = fetcher.fetch(urls, [&records](RawResponse&& page) {
        std::move(page.results.begin(), page.results.end(), std::back_inserter(records));
    });
    if (failure) return *failure;

    std::vector<Station> stations;
    std::unordered_set<std::int64_t> seen;
    for (auto& record : records) {
        auto station = makeStation(std::move(record));
        if (station && seen.insert(station->id).second) stations.push_back(std::move(*station));
    }
    return stations;
}

Expected<RawResponse, FeedError> FuelAPI::fetchPage(const std::string& where, std::int64_t offset,
                                                    PageFetcher& fetcher) const
{
    const std::string url = pageUrl(baseUrl_, where, offset);
    std::optional<RawResponse> page;
    const auto failure = fetcher.fetch(
        std::span(&url, 1), [&page](RawResponse&& response) { page = std::move(response); });
    if (failure) return *failure;
    return std::move(*page);
}

}  // namespace daruvel
