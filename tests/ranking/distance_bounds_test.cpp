/*
 * Checks the cheap distance interval against the exact geodesic distance, for correctness and then
 * for tightness. The first test draws random points around each origin at each scale, 28000 in
 * all; the second measures the width of the interval around one city.
 */
#include "ranking/distance_bounds.hpp"

#include "support/geodesy.hpp"

#include <gtest/gtest.h>

#include <random>

namespace daruvel {
namespace {

// Sorts trust the interval blindly: the exact distance must never fall outside it.
TEST(DistanceBounds, EncloseTheGeodesicEverywhere)
{
    // A fixed seed repeats the same draws, so a failure can be reproduced.
    std::mt19937_64 engine(5);
    std::uniform_real_distribution<double> unit(0, 1);
    // The origins include one beside the 180th meridian, two close to the poles and one exactly on
    // a pole.
    const Coordinate origins[] = {{48.8566, 2.3522}, {42.70, 9.45}, {-21.1, 55.5}, {0, 179.99},
                                  {45, -1},          {89.95, -40},  {-89.9, 120},  {90, 0}};
    // From one millimetre up to 19000 km, close to the opposite side of the globe.
    const double scalesKm[] = {1e-6, 0.01, 1, 20, 300, 5000, 19000};
    for (const Coordinate& origin : origins) {
        const DistanceBounds bounds(origin);
        for (double scaleKm : scalesKm) {
            for (int i = 0; i < 500; ++i) {
                const Coordinate point =
                    testing::pointAt(origin, 360 * unit(engine) - 180, scaleKm * unit(engine));
                const double exact = distanceKm(origin, point);
                const DistanceInterval interval = bounds.to(point);
                ASSERT_LE(interval.lowKm, exact)
                    << origin.latitude << "," << origin.longitude << " to " << point.latitude << ","
                    << point.longitude;
                ASSERT_GE(interval.highKm, exact)
                    << origin.latitude << "," << origin.longitude << " to " << point.latitude << ","
                    << point.longitude;
            }
        }
    }
}

// Wide intervals would stay correct but send every sort back to the exact geodesic.
TEST(DistanceBounds, AreNarrowAtTheDistancesOfASearch)
{
    const Coordinate paris{48.8566, 2.3522};
    const DistanceBounds bounds(paris);
    for (double azimuth : {0.0, 45.0, 90.0, 180.0, -120.0}) {
        const DistanceInterval at20 = bounds.to(testing::pointAt(paris, azimuth, 20));
        EXPECT_LT(at20.highKm - at20.lowKm, 0.001) << azimuth;  // under a metre
    }
    const DistanceInterval here = bounds.to(paris);
    // For the same point the lower bound must be exactly zero, and the upper one under a
    // centimetre.
    EXPECT_EQ(here.lowKm, 0);
    EXPECT_LT(here.highKm, 1e-5);
}

}  // namespace
}  // namespace daruvel
