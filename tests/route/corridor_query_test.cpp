/*
 * Checks that the queries built for a route bring back each station near the road without growing
 * too long or too broad. The queries are unions of discs along the line. One test fixes their
 * exact text, one throws random points around long lines and looks for a disc holding each, and
 * one counts the stations they match in a generated dataset. The emulator's own filter parser
 * reads the queries back, so text and meaning are tested together.
 */
#include "route/corridor_query.hpp"

#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "emulator/stand_in_route.hpp"
#include "emulator/station_generator.hpp"
#include "emulator/where_filter.hpp"
#include "route/route_line.hpp"
#include "route/routing_request.hpp"
#include "support/geodesy.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace daruvel {
namespace {

using testing::pointAt;

TEST(CorridorQueries, AShortLineIsOneQueryOfDiscsAtItsEnds)
{
    // A tenth of a degree of longitude at 48° north is about 7.4 km, less than the 11 km spacing,
    // so no disc is needed between the ends.
    const std::vector<Coordinate> line{{48.0, 2.0}, {48.0, 2.1}};
    const auto queries = corridorQueries(line, 5);
    ASSERT_TRUE(queries);
    // 5 km, plus 0.5 km of simplification, spaced 11 km: discs of √2 · 5.5 km with 1 % margin.
    const std::vector<FeedQuery> expected{
        {"within_distance(geom, geom'POINT(2.00000 48.00000)', 7.9km) OR "
         "within_distance(geom, geom'POINT(2.10000 48.00000)', 7.9km)",
         "id"}};
    // Halfway between two discs, a point 5.5 km along and 5.5 km aside is √2 · 5.5 = 7.78 km from
    // both centres; 1 % more is 7.86, written 7.9. The points in the query give the longitude
    // first, unlike Coordinate.
    EXPECT_EQ(*queries, expected);
}

// Walks in steps of 0.5 km, turning up to 25° either way at each one: 450 km makes 900 segments.
// The fixed seed makes a failure repeatable.
std::vector<Coordinate> windingLine(double km, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> turn(-25, 25);
    std::vector<Coordinate> line{{46.0, 0.5}};
    double heading = 60;
    for (double done = 0; done < km; done += 0.5) {
        heading += turn(random);
        line.push_back(pointAt(line.back(), heading, 0.5));
    }
    return line;
}

// Every point the ranking keeps must come back from the feed: a point within the corridor of
// the road lies in some disc of some query, as the emulator reads them. However long the line
// and its segments, each query's page URL stays short enough for any server.
TEST(CorridorQueries, CoverTheWholeCorridorInShortQueries)
{
    // Legs of at most 200 km mean at least 3 queries for 450 km and 20 for 4000 km. The second
    // line has no vertex between its ends, so it has to be cut inside its only segment.
    const struct {
        std::string name;
        std::vector<Coordinate> line;
        std::vector<double> corridorsKm;
        std::size_t minimumQueries;
    } lines[] = {
        {"450 km winding", windingLine(450, 3), {1, 5, 20}, 3},
        {"4000 km in one segment", {{51.0, 2.3}, {16.0, -18.0}}, {5}, 20},
    };
    for (const auto& [name, line, corridorsKm, minimumQueries] : lines)
    for (const double corridorKm : corridorsKm) {
        SCOPED_TRACE(name + ", " + std::to_string(corridorKm) + " km");
        // Distances are measured to the full line, not a simplified one, so the discs must make up
        // for what simplification moves.
        const RouteLine measured(line);
        const auto queries = corridorQueries(line, corridorKm);
        ASSERT_TRUE(queries);
        EXPECT_GE(queries->size(), minimumQueries) << "legs of at most 200 km";
        std::vector<WithinDistance> discs;
        for (const FeedQuery& query : *queries) {
            EXPECT_LE(pageUrl(FeedEmulator::recordsPath, query, 1900).size(), 5000u);
            const auto filter = parseWhereFilter(query.where);
            ASSERT_TRUE(filter) << query.where;
            // The discs of all the queries are pooled, as a point near the end of one leg may be
            // covered by the next. Any other form of filter makes std::get throw and fails the
            // test.
            const auto& union_ = std::get<WithinAnyDistance>(*filter).discs;
            discs.insert(discs.end(), union_.begin(), union_.end());
        }
        std::mt19937 random(11);
        // Both bounds are included, and segment s also needs point s + 1, hence size() - 2.
        std::uniform_int_distribution<std::size_t> segment(0, line.size() - 2);
        std::uniform_real_distribution<double> share(0, 1);
        std::uniform_real_distribution<double> azimuth(0, 360);
        // Goes a fifth beyond the corridor so that its edge is sampled too.
        std::uniform_real_distribution<double> km(0, corridorKm * 1.2);
        for (int i = 0; i < 2000; ++i) {
            const std::size_t s = segment(random);
            const double f = share(random);
            const Coordinate along{
                line[s].latitude + f * (line[s + 1].latitude - line[s].latitude),
                line[s].longitude + f * (line[s + 1].longitude - line[s].longitude)};
            const Coordinate point = pointAt(along, azimuth(random), km(random));
            // The drawn offset does not settle whether a point is inside, since another stretch of
            // a winding road may pass closer; the measured distance does.
            if (measured.nearest(point).offRouteKm > corridorKm) continue;
            const bool covered = std::ranges::any_of(discs, [&](const WithinDistance& disc) {
                return distanceKm({disc.latitude, disc.longitude}, point) * 1000 <=
                       disc.radiusMeters;
            });
            EXPECT_TRUE(covered) << corridorKm << " km: " << point.latitude << ","
                                 << point.longitude;
        }
    }
}

// Counts the matches of a query from the total in the dataset's answer, so one record is enough.
// The total is read as the number after the first colon, which holds only while it is the first
// member of the JSON.
std::int64_t totalCount(const Dataset& dataset, const FeedQuery& query)
{
    RecordsQuery records;
    records.where = *parseWhereFilter(query.where);
    records.limit = 1;
    const std::string answer = dataset.answer(records);
    return std::stoll(answer.substr(answer.find(':') + 1));
}

// The widest corridor from Paris to Marseille, through Lyon, over a France as dense as the
// demo's: no query reaches the 2000 records a query brings, nor the portal's offsets.
TEST(CorridorQueries, StayUnderTheRecordCapFromParisToMarseille)
{
    const auto answer =
        standInRoute(*QueryParameters::decode("start=2.3522,48.8566&end=5.3698,43.2965"));
    ASSERT_TRUE(answer);
    const auto route = decodeRouteAnswer(200, *answer);
    ASSERT_TRUE(route) << route.error();
    // A straight line between the two cities is about 660 km, so this confirms that the route
    // makes its bend.
    EXPECT_GT(route->lengthKm, 700);

    const GeneratorOptions options{.stations = 10'000, .seed = 1, .now = {}};
    const auto dataset = Dataset::fromJson(generateStations(options));
    ASSERT_TRUE(dataset);
    const auto queries = corridorQueries(route->line, 20);
    ASSERT_TRUE(queries);
    std::int64_t total = 0;
    for (const FeedQuery& query : *queries) {
        const std::int64_t count = totalCount(*dataset, query);
        EXPECT_LT(count, 2000) << query.where;
        // A station in the discs of two neighbouring queries counts twice, so this is not a number
        // of distinct stations.
        total += count;
    }
    // Without this, queries that matched nothing would pass the cap above.
    EXPECT_GT(total, 1000) << "the corridor holds a fair share of the stations";
}

}  // namespace
}  // namespace daruvel
