/*
 * Turns a station search into page requests and merges the pages into one list without repeated
 * ids. Each public search that goes to the feed opens one session and builds one PageFetcher,
 * whose deadline is fixed at that moment and so covers all the queries, pages and retries that
 * follow. A search by ids is first cut into queries and then runs as a list of queries. No member
 * is changed by a search, so concurrent calls share only the transport and the clock.
 */
#include "feed/fuel_api.hpp"

#include "feed/feed_limits.hpp"
#include "feed/feed_query.hpp"
#include "feed/page_fetcher.hpp"
#include "net/curl_transport.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace daruvel {

Expected<std::unique_ptr<FuelAPI>, ConfigurationError> FuelAPI::create(
    const FeedConfiguration& configuration)
{
    if (auto error = validate(configuration)) return std::move(*error);
    // The search gets the longer of the two times, so it is never shorter than the transport's own
    // timeout: a deadline of 20 s with a timeout of 30 s gives 30 s.
    return std::make_unique<FuelAPI>(configuration.baseUrl,
                                     std::make_shared<CurlTransport>(configuration.transport),
                                     std::make_shared<SteadyClock>(),
                                     std::max(configuration.transport.deadline,
                                              configuration.transport.timeout));
}

FuelAPI::FuelAPI(std::string baseUrl, std::shared_ptr<Transport> transport,
                 std::shared_ptr<const Clock> clock, std::chrono::milliseconds searchDeadline)
    : baseUrl_(std::move(baseUrl)),
      transport_(std::move(transport)),
      clock_(std::move(clock)),
      searchDeadline_(searchDeadline)
{
}

FuelAPI::Result FuelAPI::fetchStations(const StationQuery& search, std::stop_token stop,
                                       FeedObserver* observer) const
{
    if (!search.isValid()) return std::vector<Station>{};
    const auto query = radiusQuery(search);
    if (!query) return FeedError::unwritableQuery();
    const auto session = transport_->openSession();
    // The fetcher keeps a reference to the session, which is declared first so that it is
    // destroyed last.
    PageFetcher fetcher(*session, *clock_, clock_->now() + searchDeadline_, std::move(stop),
                        observer);
    return fetchAll(*query, fetcher, observer);
}

FuelAPI::Result FuelAPI::fetchStations(std::span<const std::int64_t> ids, std::stop_token stop,
                                       FeedObserver* observer) const
{
    std::vector<FeedQuery> chunks;
    // With 50 ids per query, 120 ids give chunks of 50, 50 and 20.
    for (std::size_t start = 0; start < ids.size(); start += feedIdsPerQuery)
        chunks.push_back(
            idsQuery(ids.subspan(start, std::min(feedIdsPerQuery, ids.size() - start))));
    return fetchStations(chunks, std::move(stop), observer);
}

FuelAPI::Result FuelAPI::fetchStations(std::span<const FeedQuery> queries, std::stop_token stop,
                                       FeedObserver* observer) const
{
    std::vector<Station> stations;
    if (queries.empty()) return stations;
    const auto session = transport_->openSession();
    PageFetcher fetcher(*session, *clock_, clock_->now() + searchDeadline_, std::move(stop),
                        observer);
    // fetchAll drops repeats within one query; this set drops those between queries.
    std::unordered_set<std::int64_t> seen;
    for (const FeedQuery& query : queries) {
        auto found = fetchAll(query, fetcher, observer);
        // One failed query fails the whole search, and the stations of the queries before it are
        // discarded.
        if (!found) return std::move(found).error();
        for (auto& station : *found)
            if (seen.insert(station.id).second) stations.push_back(std::move(station));
    }
    return stations;
}

FuelAPI::Result FuelAPI::fetchAll(const FeedQuery& query, PageFetcher& fetcher,
                                  FeedObserver* observer) const
{
    // The first page goes alone because its total_count decides which other pages exist.
    auto first = fetchPage(query, 0, fetcher);
    if (!first) return std::move(first).error();

    std::vector<std::string> urls;
    const std::int64_t limit = std::min(feedMaxResults, first->total_count);
    // If pages held 100 stations, a limit of 250 would add offsets 100 and 200, and a limit of 100
    // none.
    for (std::int64_t offset = feedPageSize; offset < limit; offset += feedPageSize)
        urls.push_back(pageUrl(baseUrl_, query, offset));
    if (observer) observer->pagesExpected(static_cast<int>(urls.size()) + 1);

    // Each page arrives as stations, kept in its offset's place: the server's order, whichever
    // page completes first.
    std::vector<std::vector<Station>> pages(urls.size() + 1);
    pages[0] = std::move(first->stations);
    // Index 0 of `urls` is the second page, hence the shift by one. `pages` has its full size
    // beforehand, so the callback only fills a place.
    const auto failure = fetcher.fetch(urls, [&pages](std::size_t index, StationPage&& page) {
        pages[index + 1] = std::move(page.stations);
    });
    if (failure) return *failure;

    std::vector<Station> stations;
    // Pages are separate requests, so a station that changes place between them can come twice.
    std::unordered_set<std::int64_t> seen;
    for (auto& page : pages) {
        for (auto& station : page)
            if (seen.insert(station.id).second) stations.push_back(std::move(station));
    }
    return stations;
}

Expected<StationPage, FeedError> FuelAPI::fetchPage(const FeedQuery& query, std::int64_t offset,
                                                    PageFetcher& fetcher) const
{
    const std::string url = pageUrl(baseUrl_, query, offset);
    std::optional<StationPage> page;
    const auto failure =
        fetcher.fetch(std::span(&url, 1),
                      [&page](std::size_t, StationPage&& response) { page = std::move(response); });
    if (failure) return *failure;
    // Without a failure, fetch has handed over the page of its only URL, so `page` is set here.
    return std::move(*page);
}

}  // namespace daruvel
