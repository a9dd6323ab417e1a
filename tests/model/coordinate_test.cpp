#include "model/coordinate.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string_view>

namespace daruvel {
namespace {

TEST(ParseCoordinate, ReadsLatitudeCommaLongitudeOnEarth)
{
    const std::optional<Coordinate> none;
    const struct {
        std::string_view text;
        std::optional<Coordinate> expected;
    } cases[] = {
        {"48.8566,2.3522", Coordinate{48.8566, 2.3522}},
        {"-45,-170.5", Coordinate{-45, -170.5}},
        {"90,180", Coordinate{90, 180}},
        {"90.5,2", none},      // latitude too far
        {"48,-180.1", none},   // longitude too far
        {"48.8566", none},     // one number
        {"48,2,3", none},      // three numbers
        {"48.8566, 2.3522", none},
        {"+48,2", none},
        {"nan,2", none},
        {"48,inf", none},
        {"", none},
    };
    for (const auto& c : cases) EXPECT_EQ(parseCoordinate(c.text), c.expected) << c.text;
}

TEST(DistanceKm, IsTheWgs84Geodesic)
{
    // One degree of meridian is shorter at the equator than at the pole on the ellipsoid;
    // a sphere would give the same length for both.
    EXPECT_NEAR(distanceKm({0, 0}, {1, 0}), 110.574, 1e-3);
    EXPECT_NEAR(distanceKm({89, 0}, {90, 0}), 111.694, 1e-3);
    EXPECT_EQ(distanceKm({48.8566, 2.3522}, {48.8566, 2.3522}), 0.0);
    EXPECT_EQ(distanceKm({48.85, 2.35}, {45.76, 4.83}), distanceKm({45.76, 4.83}, {48.85, 2.35}));
}

// The radius check trusts this bound to settle clear cases without the geodesic.
TEST(SphericalDistanceKm, StaysWithinItsBoundOfTheGeodesic)
{
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> latitude(-89.9, 89.9);
    std::uniform_real_distribution<double> longitude(-180, 180);
    std::uniform_real_distribution<double> offsetDegrees(-0.5, 0.5);
    double worst = 0;
    for (int i = 0; i < 20000; ++i) {
        const Coordinate from{latitude(engine), longitude(engine)};
        // Short lines, where the bound is tightest, and lines of any length.
        const Coordinate to =
            i % 2 == 0 ? Coordinate{std::clamp(from.latitude + offsetDegrees(engine), -90.0, 90.0),
                                    from.longitude + offsetDegrees(engine)}
                       : Coordinate{latitude(engine), longitude(engine)};
        const double exact = distanceKm(from, to);
        if (exact < 0.001) continue;
        worst = std::max(worst, std::abs(sphericalDistanceKm(from, to) / exact - 1));
    }
    EXPECT_LT(worst, sphericalDistanceRelativeError);
    EXPECT_GT(worst, 0.004);  // the bound is not loose by an order of magnitude
}

}  // namespace
}  // namespace daruvel
