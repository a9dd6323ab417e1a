/*
 * Runs FuelAPI against a scripted transport and a fake clock to pin down paging, retries, pauses,
 * deadlines, cancellation and the merging of stations. A test sets the server's answers through
 * the transport's respond and, where the finishing order matters, its choose; it then calls
 * fetchStations and compares the result with the URLs and sleeps the fakes recorded. The transport
 * and the API share one clock, so the pauses of a search land in a single list. Those records
 * outlive a search, so a test that checks them over several cases has to clear them, or take a new
 * transport, before each one.
 */
#include "feed/fuel_api.hpp"

#include "fake_transport.hpp"
#include "feed/feed_query.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace daruvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace std::chrono_literals;

constexpr std::string_view base = "https://feed.test/records";

// Both ends are included, so range(1001, 1120) gives 120 ids. A last below first gives an empty
// list: the max with 0 keeps a negative length from turning into a huge size_t.
std::vector<std::int64_t> range(std::int64_t first, std::int64_t last)
{
    std::vector<std::int64_t> ids(
        static_cast<std::size_t>(std::max<std::int64_t>(0, last - first + 1)));
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// A server holding `total` matches with ids 1…total, sorted by id.
FakeTransport::Outcome pageOfFeed(std::int64_t total, const std::string& url)
{
    // The page is worked out from the URL alone, so retries and pages asked for in any order get
    // consistent answers. With a total of 101, offset 0 gives ids 1…100 and offset 100 gives only
    // 101; with a total of 0 the range is 1…0, an empty page.
    const auto offset = offsetOf(url);
    return pageOf(total, range(offset + 1, std::min(total, offset + 100)));
}

std::vector<std::int64_t> idsOf(const std::vector<Station>& stations)
{
    std::vector<std::int64_t> ids;
    for (const auto& station : stations) ids.push_back(station.id);
    return ids;
}

// Keeps the order in which the requests were made and any repeats, so a retried page shows up as
// the same offset twice.
std::vector<std::int64_t> offsetsOf(const std::vector<std::string>& urls)
{
    std::vector<std::int64_t> offsets;
    for (const auto& url : urls) offsets.push_back(offsetOf(url));
    return offsets;
}

class FuelAPITest : public ::testing::Test {
protected:
    // Tests that rebuild the expected URL repeat this position and radius, so a change here has to
    // be made there too.
    FuelAPI::Result fetchAround(std::stop_token stop = {})
    {
        return api.fetchStations({{47.21837, -1.55362}, 10}, std::move(stop));
    }

    // Members are initialised in the order they are declared: the clock has to come before the
    // transport, and both before the API that receives them.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>(clock);
    FuelAPI api{std::string(base), transport, clock};
};

TEST_F(FuelAPITest, FetchesTheFirstPageThenTheRestUpToTwoThousandRecords)
{
    // The offsets are those of the requests in the order they were made, the first page leading.
    struct Case {
        std::int64_t total;
        std::vector<std::int64_t> offsets;
        std::size_t stations;
    };
    // The edges of paging: exactly 100 matches need no second request, while 101 need one for a
    // single record. With 5000 matches the last offset is 1900, since 20 pages of 100 reach the
    // limit of 2000 stations.
    const std::vector<Case> cases{
        {0, {0}, 0},
        {100, {0}, 100},
        {101, {0, 100}, 101},
        {5000,
         {0,    100,  200,  300,  400,  500,  600,  700,  800,  900,
          1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900},
         2000},
    };
    for (const auto& [total, offsets, stations] : cases) {
        SCOPED_TRACE(total);
        transport->urls.clear();
        transport->respond = [total](const std::string& url) { return pageOfFeed(total, url); };

        const auto result = fetchAround();

        ASSERT_TRUE(result);
        EXPECT_EQ(offsetsOf(transport->urls), offsets);
        EXPECT_EQ(result->size(), stations);
    }
}

TEST_F(FuelAPITest, SendsTheRadiusQueryForEveryPage)
{
    transport->respond = [](const std::string& url) { return pageOfFeed(150, url); };

    ASSERT_TRUE(fetchAround());

    // Built from the same position and radius as fetchAround. With 150 matches there are two
    // pages, and both URLs have to carry the same query and differ only by offset.
    const auto query = radiusQuery({{47.21837, -1.55362}, 10}).value();
    EXPECT_THAT(transport->urls, ElementsAre(pageUrl(base, query, 0), pageUrl(base, query, 100)));
}

TEST_F(FuelAPITest, GathersPagesInOffsetOrderWhicheverFinishesFirst)
{
    // Station 150 comes back at offset 200 too, in place of 250 and at another price: the page
    // at offset 100, first in the server's order, is the one kept.
    const auto withPrice = [](std::string& body, std::int64_t id, std::int64_t newId,
                              const char* price) {
        // Has to match character for character what pageOf writes for a station. Otherwise find
        // returns npos and replace throws std::out_of_range, so a change in that format can't pass
        // unnoticed.
        const auto plain =
            R"({"id":)" + std::to_string(id) + R"(,"geom":{"lon":2.35,"lat":48.85}})";
        body.replace(body.find(plain), plain.size(),
                     R"({"id":)" + std::to_string(newId) +
                         R"(,"geom":{"lon":2.35,"lat":48.85},"gazole_prix":)" + price + "}");
    };
    transport->respond = [&withPrice](const std::string& url) -> FakeTransport::Outcome {
        auto page = std::get<HttpResponse>(pageOfFeed(300, url));
        // With 300 matches, the page at offset 100 holds ids 101…200 and the one at 200 holds
        // 201…300, so 150 and 250 are each found on the page being edited.
        if (offsetOf(url) == 100) withPrice(page.body, 150, 150, "1.5");
        if (offsetOf(url) == 200) withPrice(page.body, 250, 150, "1.111");
        return page;
    };
    // 299 stations rather than 300: the record of 250 was rewritten as a second 150, which is then
    // dropped as a duplicate.
    auto expected = range(1, 249);
    for (const auto id : range(251, 300)) expected.push_back(id);
    for (const bool lastFirst : {false, true}) {
        SCOPED_TRACE(lastFirst ? "later pages finish first" : "pages finish in order");
        // Returns the index of the pending request that finishes next. Taking the last one makes
        // offset 200 finish before offset 100; the result must be the same either way.
        transport->choose = [lastFirst](const std::vector<std::string>& pending) {
            return std::optional<std::size_t>(lastFirst ? pending.size() - 1 : 0);
        };

        const auto result = fetchAround();

        ASSERT_TRUE(result) << result.error().message();
        EXPECT_EQ(idsOf(*result), expected);
        // Ids 1…150 fill indexes 0…149, so index 149 is station 150. A price of 1.111 here would
        // mean the page that finished first had won.
        EXPECT_EQ((*result)[149].price(FuelType::gazole), 1.5);
    }
}

TEST_F(FuelAPITest, KeepsTheFirstOccurrenceOfAStationAndDropsRecordsWithoutPosition)
{
    transport->respond = [](const std::string& url) -> FakeTransport::Outcome {
        if (offsetOf(url) == 0) {
            // The announced total of 101 is what makes the API ask for offset 100, however few
            // records this page really holds. Inserting two characters before the end puts the
            // extra record inside the results array, ahead of the closing brackets.
            auto page = pageOf(101, {3, 1});
            // A record without geom never becomes a station.
            page.body.insert(page.body.size() - 2, R"(,{"id":9})");
            return page;
        }
        // 3 and 1 were already on the first page and 2 appears twice on this one, so only 2 and 4
        // are added, in that order, after 3 and 1.
        return pageOf(101, {2, 3, 1, 4, 2});
    };

    const auto result = fetchAround();

    ASSERT_TRUE(result);
    EXPECT_THAT(idsOf(*result), ElementsAre(3, 1, 2, 4));
}

TEST_F(FuelAPITest, RetriesAFailingPageThreeTimesWithGrowingPauses)
{
    // One answer is used up per request, so the number of answers is also the number of requests
    // expected. No error means that the search must succeed with station 1.
    struct Case {
        std::string name;
        std::vector<FakeTransport::Outcome> answers;
        std::vector<std::chrono::milliseconds> pauses;
        std::optional<std::string> error;
    };
    // The pause grows by 400 ms with each failure and follows the third one as well, although no
    // fourth request comes after it: hence three pauses for three requests. Kinds of failure may
    // be mixed within a page's attempts, and they count towards the same limit.
    const std::vector<Case> cases{
        {"500 three times",
         {HttpResponse{500, "oops"}, HttpResponse{500, "oops"}, HttpResponse{500, "oops"}},
         {400ms, 800ms, 1200ms},
         "Le serveur des prix a répondu avec une erreur (500). Réessayez dans un instant."},
        {"client errors too",
         {HttpResponse{404, ""}, HttpResponse{404, ""}, HttpResponse{404, ""}},
         {400ms, 800ms, 1200ms},
         "Le serveur des prix a répondu avec une erreur (404). Réessayez dans un instant."},
        {"timeouts",
         {TransportFailure::timedOut, TransportFailure::timedOut, TransportFailure::timedOut},
         {400ms, 800ms, 1200ms},
         FeedError::transport(TransportFailure::timedOut).message()},
        {"500 then 200", {HttpResponse{500, ""}, pageOf(1, {1})}, {400ms}, std::nullopt},
        {"bad body then timeout then 200",
         {HttpResponse{200, "{"}, TransportFailure::timedOut, pageOf(1, {1})},
         {400ms, 800ms},
         std::nullopt},
    };
    for (const auto& [name, answers, pauses, error] : cases) {
        SCOPED_TRACE(name);
        transport->urls.clear();
        clock->sleeps.clear();
        std::size_t next = 0;
        // The captured locals live for one iteration, which is enough because the fetch ends
        // within it. A request beyond the scripted answers makes at throw instead of repeating an
        // old answer.
        transport->respond = [&answers, &next](const std::string&) { return answers.at(next++); };

        const auto result = fetchAround();

        EXPECT_EQ(transport->urls.size(), answers.size());
        EXPECT_EQ(clock->sleeps, pauses);
        if (error) {
            ASSERT_FALSE(result);
            EXPECT_EQ(result.error().message(), *error);
        } else {
            ASSERT_TRUE(result);
            EXPECT_THAT(idsOf(*result), ElementsAre(1));
        }
    }
}

// However the server answers, a search ends by its deadline (here 1 s): a retry starts only if
// its pause ends before it, and what has not ended by then is abandoned.
TEST_F(FuelAPITest, TheDeadlineBoundsEveryAttemptAndPageOfASearch)
{
    using Choice = std::optional<std::size_t>;
    // A choose that returns no index leaves the pending requests hanging; an empty one leaves the
    // order to the transport. The cancelled count is that of requests abandoned in flight.
    struct Case {
        std::string name;
        std::function<FakeTransport::Outcome(const std::string&)> respond;
        std::function<Choice(const std::vector<std::string>&)> choose;
        std::vector<std::int64_t> offsets;  // of the requests made
        std::vector<std::chrono::milliseconds> sleeps;
        int cancelled;
        FeedError error;
    };
    const auto failing = [](const std::string&) -> FakeTransport::Outcome {
        return HttpResponse{500, ""};
    };
    const auto feedOf300 = [](const std::string& url) { return pageOfFeed(300, url); };
    const auto holdAll = [](const std::vector<std::string>&) -> Choice { return std::nullopt; };
    // Lets the search learn its total from the page at offset 0, then holds back the later ones
    // for good.
    const auto onlyTheFirstPage = [](const std::vector<std::string>& pending) -> Choice {
        if (offsetOf(pending.front()) == 0) return 0;
        return std::nullopt;
    };
    const FeedError timedOut = FeedError::transport(TransportFailure::timedOut);
    // In the first and third cases the only sleep is the wait of 1000 ms up to the deadline, and
    // the error is a timeout. In the second, the retry after 400 ms fails too; the next pause of
    // 800 ms would end at 1200 ms, past the deadline, so the search stops there and returns the
    // last failure, not a timeout.
    const std::vector<Case> cases{
        {"a request that never ends", failing, holdAll, {0}, {1000ms}, 1, timedOut},
        {"no attempt after the deadline", failing, {}, {0, 0}, {400ms}, 0,
         FeedError::badStatus(500)},
        {"later pages that never end", feedOf300, onlyTheFirstPage, {0, 100, 200}, {1000ms}, 2,
         timedOut},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new transport starts with no URLs and no cancelled requests. The clock is shared by
        // all cases, so its sleeps have to be cleared by hand.
        const auto fake = std::make_shared<FakeTransport>(clock);
        fake->respond = c.respond;
        fake->choose = c.choose;
        clock->sleeps.clear();
        const FuelAPI hurried{std::string(base), fake, clock, 1s};

        const auto result = hurried.fetchStations({{47.21837, -1.55362}, 10}, {});

        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(offsetsOf(fake->urls), c.offsets);
        EXPECT_EQ(clock->sleeps, c.sleeps);
        EXPECT_EQ(fake->cancelled, c.cancelled);
    }
}

TEST_F(FuelAPITest, UndecodablePagesFailWithTheDecodingMessage)
{
    // This is well-formed JSON with status 200, so the failure comes from decoding the page and
    // not from the transport or the status.
    transport->respond = [](const std::string&) { return HttpResponse{200, R"({"results":[]})"}; };

    const auto result = fetchAround();

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), FeedError::Kind::decoding);
    // The error must carry the decoder's own message unchanged.
    EXPECT_EQ(result.error().message(), decodePage(R"({"results":[]})", 100).error().message);
    // A page that can't be decoded is retried like other failures, three requests in all.
    EXPECT_EQ(transport->urls.size(), 3u);
}

TEST_F(FuelAPITest, PagesRetryIndependentlyWhileTheirSiblingsRun)
{
    int failures = 0;
    transport->respond = [&failures](const std::string& url) -> FakeTransport::Outcome {
        // The offset is tested first, so requests for other pages don't advance the counter. The
        // page at 100 fails on its first two attempts and is served on the third.
        if (offsetOf(url) == 100 && failures++ < 2) return HttpResponse{503, ""};
        return pageOfFeed(300, url);
    };

    const auto result = fetchAround();

    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), 300u);
    // The pages at 100 and 200 are both requested before the first retry, and only the failing one
    // is asked for again.
    EXPECT_THAT(offsetsOf(transport->urls), ElementsAre(0, 100, 200, 100, 100));
    EXPECT_THAT(clock->sleeps, ElementsAre(400ms, 800ms));
}

TEST_F(FuelAPITest, AFailingPageCancelsItsSiblingsAndItsErrorIsReturned)
{
    transport->respond = [](const std::string& url) -> FakeTransport::Outcome {
        // With 500 matches the pages are at 0, 100, 200, 300 and 400. The one at 300 fails on each
        // of its three attempts, which ends the search.
        if (offsetOf(url) == 300) return HttpResponse{502, ""};
        return pageOfFeed(500, url);
    };
    // The first page answers; then only the page at 300 ever does.
    transport->choose = [](const std::vector<std::string>& pending) -> std::optional<std::size_t> {
        const auto at = std::find_if(pending.begin(), pending.end(), [](const std::string& url) {
            return offsetOf(url) == 0 || offsetOf(url) == 300;
        });
        // While the page at 300 is pausing between attempts it is not pending, so nothing may
        // finish and its siblings stay in flight.
        if (at == pending.end()) return std::nullopt;
        return static_cast<std::size_t>(at - pending.begin());
    };

    const auto result = fetchAround();

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), FeedError::badStatus(502));
    EXPECT_THAT(offsetsOf(transport->urls), ElementsAre(0, 100, 200, 300, 400, 300, 300));
    // The pages at 100, 200 and 400 were still in flight when the third attempt at 300 failed.
    EXPECT_EQ(transport->cancelled, 3);
}

TEST_F(FuelAPITest, CancellationAtAnyStageReturnsAtOnceWithoutRetrying)
{
    struct Case {
        std::string name;
        // Installs the moment the stop is requested.
        std::function<void(std::stop_source&)> arrange;
    };
    // Each arrangement captures the stop source of its own iteration by reference. The handlers it
    // leaves behind are replaced at the start of the next iteration, before they could be called
    // again.
    const std::vector<Case> cases{
        {"before the first request", [](std::stop_source& stop) { stop.request_stop(); }},
        {"while the first page is in flight",
         [this](std::stop_source& stop) {
             transport->respond = [&stop](const std::string& url) {
                 stop.request_stop();
                 return pageOfFeed(500, url);
             };
         }},
        {"while pausing before a retry",
         [this](std::stop_source& stop) {
             transport->respond = [](const std::string&) { return HttpResponse{500, ""}; };
             transport->beforeSleep = [&stop] { stop.request_stop(); };
         }},
        {"while further pages are in flight",
         [this](std::stop_source& stop) {
             transport->respond = [&stop](const std::string& url) {
                 if (offsetOf(url) == 200) stop.request_stop();
                 return pageOfFeed(500, url);
             };
         }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        transport->urls.clear();
        transport->beforeSleep = nullptr;
        clock->sleeps.clear();
        // The default handlers have to be set before arrange runs, since arrange overrides some of
        // them.
        transport->respond = [](const std::string& url) { return pageOfFeed(500, url); };
        std::stop_source stop;
        std::size_t requestsWhenStopped = 0;
        arrange(stop);
        // The callback runs inside request_stop, so it notes how many requests had been made at
        // that very moment. If the stop was already requested, it runs right here in the
        // constructor and notes 0.
        std::stop_callback count(stop.get_token(),
                                 [&] { requestsWhenStopped = transport->urls.size(); });

        const auto result = fetchAround(stop.get_token());

        ASSERT_FALSE(result);
        EXPECT_TRUE(result.error().isCancellation());
        // An equal count shows that no request followed the stop, neither a retry nor a further
        // page.
        EXPECT_EQ(transport->urls.size(), requestsWhenStopped);
        // Holds for the stop during a pause too: a pause that is cut short must not be recorded as
        // a sleep.
        EXPECT_THAT(clock->sleeps, ::testing::IsEmpty());
    }
}

TEST_F(FuelAPITest, FetchesIdsInSuccessiveChunksOfFifty)
{
    const auto ids = range(1001, 1120);
    transport->respond = [](const std::string& url) -> FakeTransport::Outcome {
        // Answer with the first id of the chunk only; the query text is checked below.
        const auto at = url.find("where=id%3D") + 11;
        // The 11 is the length of the text searched for. stoll stops at the first character that
        // is not a digit, so it reads only the first id of the chunk.
        return pageOf(1, {std::stoll(url.substr(at))});
    };

    const auto result = api.fetchStations(ids, {});

    ASSERT_TRUE(result);
    EXPECT_THAT(idsOf(*result), ElementsAre(1001, 1051, 1101));
    const std::span all(ids);
    // 120 ids make chunks of 50, 50 and 20, each asked for at offset 0 and in the order of the
    // ids.
    EXPECT_THAT(transport->urls, ElementsAre(pageUrl(base, idsQuery(all.subspan(0, 50)), 0),
                                             pageUrl(base, idsQuery(all.subspan(50, 50)), 0),
                                             pageUrl(base, idsQuery(all.subspan(100, 20)), 0)));
}

TEST_F(FuelAPITest, AnIdChunkErrorEndsTheWholeCall)
{
    transport->respond = [this](const std::string&) -> FakeTransport::Outcome {
        // The URL of the current request is already in the list here, so the first chunk, ids
        // 1…50, sees a size of 1 and succeeds. The chunk 51…60 fails on each attempt, and the
        // station already found is not returned.
        if (transport->urls.size() > 1) return TransportFailure::cannotConnect;
        return pageOf(1, {1});
    };

    const auto result = api.fetchStations(range(1, 60), {});

    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), FeedError::transport(TransportFailure::cannotConnect));
}

// The legs of a route overlap where they meet: a station both bring is listed once, where the
// first leg put it.
TEST_F(FuelAPITest, QueriesRunInTurnAndAStationTheyShareComesOnce)
{
    const std::vector<FeedQuery> legs{{"leg one", "id"}, {"leg two", "id"}};
    // The query text is percent-encoded in the URL, so its space is looked for as %20. Station 7
    // is in both answers and keeps its place from the first.
    transport->respond = [](const std::string& url) -> FakeTransport::Outcome {
        return url.find("leg%20one") != std::string::npos ? pageOf(2, {4, 7}) : pageOf(2, {7, 2});
    };

    const auto result = api.fetchStations(legs, {});

    ASSERT_TRUE(result);
    EXPECT_THAT(idsOf(*result), ElementsAre(4, 7, 2));
    EXPECT_THAT(transport->urls,
                ElementsAre(pageUrl(base, legs[0], 0), pageUrl(base, legs[1], 0)));
}

TEST_F(FuelAPITest, NoIdsMakeNoRequest)
{
    // The explicit span type selects the overload that takes ids; a bare {} would not say which
    // one is meant.
    const auto result = api.fetchStations(std::span<const std::int64_t>(), {});

    ASSERT_TRUE(result);
    EXPECT_TRUE(result->empty());
    EXPECT_TRUE(transport->urls.empty());
}

TEST_F(FuelAPITest, NumbersThatAreNotFiniteFindNothingAndMakeNoRequest)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // One value at a time is not finite: latitude, longitude, then the radius as NaN and as
    // infinity. Each gives an empty success, not an error.
    for (const StationQuery& query : std::vector<StationQuery>{{{nan, 2.3}, 10},
                                                             {{48.8, -infinity}, 10},
                                                             {{48.8, 2.3}, nan},
                                                             {{48.8, 2.3}, infinity}}) {
        EXPECT_FALSE(query.isValid());
        const auto result = api.fetchStations(query, {});

        ASSERT_TRUE(result);
        EXPECT_TRUE(result->empty());
    }
    EXPECT_TRUE(transport->urls.empty());
}

TEST_F(FuelAPITest, NumbersTooLargeToWriteAreRefusedWithoutARequest)
{
    for (const StationQuery& query : std::vector<StationQuery>{
             {{48.8, 2.3}, 1e62}, {{1e300, 2.3}, 10}, {{48.8, -1e70}, 10}}) {
        // These numbers are finite, so isValid accepts them; the refusal comes later, when the
        // query is written, and is an error instead of an empty result.
        EXPECT_TRUE(query.isValid());
        const auto result = api.fetchStations(query, {});

        ASSERT_FALSE(result);
        EXPECT_EQ(result.error().kind(), FeedError::Kind::unwritableQuery);
    }
    EXPECT_TRUE(transport->urls.empty());
}

// Counts what the API reports. The last pagesExpected call wins, while the other figures add up,
// so retries show in started but not in received.
class CountingObserver final : public FeedObserver {
public:
    void pagesExpected(int pages) override { expected = pages; }
    void pageReceived() override { ++received; }
    void requestStarted() override { ++started; }
    void requestFinished(std::int64_t bytes, int) override { bytesReceived += bytes; }

    int expected = 0, received = 0, started = 0;
    std::int64_t bytesReceived = 0;
};

TEST_F(FuelAPITest, ReportsProgressToItsObserver)
{
    int failures = 0;
    std::int64_t bodyBytes = 0;
    transport->respond = [&](const std::string& url) -> FakeTransport::Outcome {
        // The first request for offset 100 is lost and the second is served: three pages but four
        // requests. bodyBytes grows only for pages really answered, so the lost request must
        // report no bytes.
        if (offsetOf(url) == 100 && failures++ == 0) return TransportFailure::connectionLost;
        auto page = std::get<HttpResponse>(pageOfFeed(250, url));
        bodyBytes += static_cast<std::int64_t>(page.body.size());
        return page;
    };
    CountingObserver observer;

    ASSERT_TRUE(api.fetchStations({{47.2, -1.5}, 10}, {}, &observer));

    EXPECT_EQ(observer.expected, 3);
    EXPECT_EQ(observer.received, 3);
    EXPECT_EQ(observer.started, 4);
    EXPECT_EQ(observer.bytesReceived, bodyBytes);
}

}  // namespace
}  // namespace daruvel::test
