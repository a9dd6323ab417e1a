/*
 * Tests how RouteLine places a point against a line: its distance off the route and how far along
 * the nearest place lies. An L-shaped line gives answers that can be worked out by hand, a
 * one-point line covers the smallest case, and a long winding line is compared with a search
 * through each segment.
 */
#include "route/route_line.hpp"

#include "support/geodesy.hpp"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace daruvel {
namespace {

using testing::pointAt;

// A line from Paris going 10 km east, then 10 km north.
const Coordinate start{48.8566, 2.3522};
// Built from start, and finish from this point in turn, so the order of these constants must stay.
const Coordinate corner = pointAt(start, 90, 10);
const Coordinate finish = pointAt(corner, 0, 10);
const std::vector<Coordinate> elbow{start, corner, finish};

TEST(RouteLine, PlacesPointsAgainstTheNearestPartOfTheLine)
{
    const RouteLine line(elbow);
    EXPECT_NEAR(line.lengthKm(), 20, 1e-6);
    struct Case {
        const char* where;
        Coordinate point;
        double offRouteKm;
        // Measured from the start to the nearest place on the line. A point beside the second
        // segment, 6 km past the corner, gives 10 + 6 = 16; points beyond an end stay at 0 or 20.
        double alongKm;
    };
    const Case cases[] = {
        {"at the start", start, 0, 0},
        {"at the middle vertex", corner, 0, 10},
        {"at the end", finish, 0, 20},
        {"on the first segment", pointAt(start, 90, 4), 0, 4},
        {"3 km south of the first segment", pointAt(pointAt(start, 90, 4), 180, 3), 3, 4},
        {"3 km east of the second segment", pointAt(pointAt(corner, 0, 6), 90, 3), 3, 16},
        {"beyond the start", pointAt(start, 270, 2), 2, 0},
        {"beyond the end", pointAt(finish, 0, 5), 5, 20},
        {"outside the corner", pointAt(corner, 135, 2), 2, 10},
        {"inside the corner, nearer the second segment", pointAt(pointAt(corner, 0, 3), 270, 1), 1,
         13},
    };
    for (const Case& c : cases) {
        const RoutePosition position = line.nearest(c.point);
        // Segments are straight in latitude and longitude, not geodesics: metres apart at 10 km.
        EXPECT_NEAR(position.offRouteKm, c.offRouteKm, 0.01) << c.where;
        EXPECT_NEAR(position.alongKm, c.alongKm, 0.01) << c.where;
    }
}

// There is no segment to measure against, so the distance goes to the point itself and the length
// and position along the line are exactly 0.
TEST(RouteLine, AOnePointLineIsThatPoint)
{
    const RouteLine line(std::vector<Coordinate>{start});
    EXPECT_EQ(line.lengthKm(), 0);
    const RoutePosition position = line.nearest(pointAt(start, 45, 7));
    EXPECT_NEAR(position.offRouteKm, 7, 1e-6);
    EXPECT_EQ(position.alongKm, 0);
}

// The grouping of segments under boxes must never hide the nearest one: a long winding line
// and points all around it give the same answer as looking at every segment.
TEST(RouteLine, FindsWhatAFullScanFinds)
{
    // A fixed seed keeps the line and the points the same on each run. The 2000 steps of 0.2 km
    // make 400 km of road.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> turn(-60, 60);
    std::vector<Coordinate> winding{{45.0, 1.0}};
    double heading = 30;
    for (int i = 0; i < 2000; ++i) {
        heading += turn(random);
        winding.push_back(pointAt(winding.back(), heading, 0.2));
    }
    const RouteLine line(winding);
    std::uniform_real_distribution<double> azimuth(0, 360);
    std::uniform_real_distribution<double> km(0, 15);
    std::uniform_int_distribution<std::size_t> vertex(0, winding.size() - 1);
    for (int i = 0; i < 100; ++i) {
        const Coordinate point = pointAt(winding[vertex(random)], azimuth(random), km(random));
        // Larger than any distance on Earth, so the first segment always replaces it.
        double best = 1e9;
        for (std::size_t s = 1; s < winding.size(); ++s) {
            // A line of one segment leaves nothing to skip, so the smallest of these distances is
            // the reference for the grouped search.
            const RouteLine segment(std::vector<Coordinate>{winding[s - 1], winding[s]});
            best = std::min(best, segment.nearest(point).offRouteKm);
        }
        EXPECT_NEAR(line.nearest(point).offRouteKm, best, 0.02) << i;
    }
}

}  // namespace
}  // namespace daruvel
