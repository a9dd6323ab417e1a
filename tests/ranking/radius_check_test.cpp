/*
 * Compares RadiusCheck with the plain test distanceKm(center, point) <= limitKm on random points,
 * then pins the limits themselves. One check is built per centre and limit and asked about 2000
 * points.
 */
#include "ranking/radius_check.hpp"

#include "support/geodesy.hpp"

#include <gtest/gtest.h>

#include <random>

namespace daruvel {
namespace {

// The shortcuts must never change the answer of the exact geodesic.
TEST(RadiusCheck, AgreesWithTheGeodesicAroundTheLimit)
{
    std::mt19937_64 engine(3);
    std::uniform_real_distribution<double> unit(0, 1);
    // Besides ordinary places, the centres sit beside the 180° meridian and both poles, where
    // longitude jumps or its degrees become very short.
    const Coordinate centers[] = {{48.8566, 2.3522}, {42.70, 9.45}, {-21.1, 55.5},
                                  {0, 179.99},       {89.95, -40},  {-89.9, 120}};
    const double limits[] = {0.0005, 0.5, 10.5, 52.5, 2000};
    for (const Coordinate& center : centers) {
        for (double limitKm : limits) {
            const RadiusCheck check(center, limitKm);
            for (int i = 0; i < 2000; ++i) {
                // Mostly within a few per cent of the limit, where the shortcuts end.
                const double scale = i % 10 == 0 ? 3 * unit(engine) : 0.97 + 0.06 * unit(engine);
                // For a limit of 10.5 km, nine points in ten fall between 10.185 and 10.815 km,
                // and the tenth anywhere up to 31.5 km.
                const Coordinate point =
                    testing::pointAt(center, 360 * unit(engine) - 180, limitKm * scale);
                ASSERT_EQ(check.contains(point), distanceKm(center, point) <= limitKm)
                    << center.latitude << "," << center.longitude << " to " << point.latitude << ","
                    << point.longitude << " within " << limitKm;
            }
        }
    }
}

TEST(RadiusCheck, EdgeCases)
{
    const Coordinate paris{48.8566, 2.3522};
    // The limit is inclusive, so distance 0 passes at limit 0.
    EXPECT_TRUE(RadiusCheck(paris, 0).contains(paris));
    EXPECT_FALSE(RadiusCheck(paris, -1).contains(paris));
    EXPECT_TRUE(RadiusCheck(paris, 20100).contains({-48.8566, -177.6478}));  // antipode
    // A NaN coordinate counts as outside.
    EXPECT_FALSE(RadiusCheck(paris, 10).contains({std::nan(""), 2.35}));
}

}  // namespace
}  // namespace daruvel
