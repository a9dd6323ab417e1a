#include "feed/feed_query.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace daruvel {
namespace {

TEST(FeedQueryTest, PageUrlIsExactToTheByte)
{
    const std::string base = "https://feed.test/api/records";

    EXPECT_EQ(pageUrl(base, radiusFilter(47.21837, -1.55362, 10), 300),
              base +
                  "?select=id%2Cgeom%2Ccp%2Cville%2Cadresse%2Cpop%2Cdepartement%2Cgazole_prix%2C"
                  "gazole_maj%2Csp95_prix%2Csp95_maj%2Ce10_prix%2Ce10_maj%2Csp98_prix%2Csp98_maj%2C"
                  "e85_prix%2Ce85_maj%2Cgplc_prix%2Cgplc_maj%2Ccarburants_rupture_temporaire%2C"
                  "horaires_automate_24_24%2Cservices_service%2Choraires"
                  "&where=within_distance%28geom%2C%20geom%27POINT%28-1.55362%2047.21837%29%27%2C"
                  "%2010.0km%29"
                  "&order_by=id&limit=100&offset=300");
}

TEST(FeedQueryTest, RadiusFilterPrintsLongitudeFirstAndANeverTinyRadius)
{
    struct Case {
        double latitude, longitude, radiusKm;
        std::string filter;
    };
    const std::vector<Case> cases{
        {48.85661, 2.35222, 10, "within_distance(geom, geom'POINT(2.35222 48.85661)', 10.0km)"},
        {47.21837, -1.55362, 0.2, "within_distance(geom, geom'POINT(-1.55362 47.21837)', 0.5km)"},
        {47.2, -1.5, 12.34, "within_distance(geom, geom'POINT(-1.50000 47.20000)', 12.3km)"},
        {43.123456, 5.000004, 0.5, "within_distance(geom, geom'POINT(5.00000 43.12346)', 0.5km)"},
    };
    for (const auto& [latitude, longitude, radiusKm, filter] : cases)
        EXPECT_EQ(radiusFilter(latitude, longitude, radiusKm), filter);
}

TEST(FeedQueryTest, NumbersKeepTheirDotUnderACommaLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a comma decimal separator is installed";

    const auto filter = radiusFilter(47.21837, -1.55362, 12.34);
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(filter, "within_distance(geom, geom'POINT(-1.55362 47.21837)', 12.3km)");
}

TEST(FeedQueryTest, QueryValuesLeaveNoBarePlusOrSpace)
{
    EXPECT_EQ(encodeQueryValue("a+b c"), "a%2Bb%20c");
    EXPECT_EQ(encodeQueryValue("id=1 OR id=2"), "id%3D1%20OR%20id%3D2");
    EXPECT_EQ(encodeQueryValue("é'()"), "%C3%A9%27%28%29");
}

TEST(FeedQueryTest, IdsFilterJoinsWithOr)
{
    const std::vector<std::int64_t> ids{7, 12, -3};
    EXPECT_EQ(idsFilter(ids), "id=7 OR id=12 OR id=-3");
    EXPECT_EQ(idsFilter(std::span(ids).first(1)), "id=7");
}

}  // namespace
}  // namespace daruvel
