/*
 * Fixes the exact text of feed requests: filters, ordering, number format, percent-encoding and
 * the final page URL. Coordinates and a radius, or a list of ids, become a query with readable
 * where and order_by parts; pageUrl then encodes these and adds the field list, limit and offset.
 * Numbers that cannot be written give no query at all.
 */
#include "feed/feed_query.hpp"

#include "feed/feed_limits.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace daruvel {
namespace {

TEST(FeedQueryTest, PageUrlIsExactToTheByte)
{
    const std::string base = "https://feed.test/api/records";

    // The last argument, 300, is the offset; the limit of 100 is added by pageUrl itself.
    EXPECT_EQ(pageUrl(base, radiusQuery({{47.21837, -1.55362}, 10}).value(), 300),
              base +
                  "?select=id%2Cgeom%2Ccp%2Cville%2Cadresse%2Cpop%2Cdepartement%2Cgazole_prix%2C"
                  "gazole_maj%2Csp95_prix%2Csp95_maj%2Ce10_prix%2Ce10_maj%2Csp98_prix%2Csp98_maj%2C"
                  "e85_prix%2Ce85_maj%2Cgplc_prix%2Cgplc_maj%2Ccarburants_rupture_temporaire%2C"
                  "horaires_automate_24_24%2Cservices_service%2Choraires"
                  "&where=within_distance%28geom%2C%20geom%27POINT%28-1.55362%2047.21837%29%27%2C"
                  "%2010.0km%29"
                  "&order_by=distance%28geom%2C%20geom%27POINT%28-1.55362%2047.21837%29%27%29%2Cid"
                  "&limit=100&offset=300");
}

TEST(FeedQueryTest, AnAddressWithItsOwnQueryKeepsIt)
{
    const auto query = idsQuery(std::vector<std::int64_t>{7});
    const std::string ours =
        "select=" + encodeQueryValue(feedFields) + "&where=id%3D7&order_by=id&limit=100&offset=0";
    // The joint depends on the base: "?" when it has no query, "&" after an existing parameter,
    // and nothing more when it already ends in either.
    const struct {
        std::string base;
        std::string url;
    } cases[] = {
        {"https://feed.test/records", "https://feed.test/records?" + ours},
        {"https://feed.test/records?apikey=abc", "https://feed.test/records?apikey=abc&" + ours},
        {"https://feed.test/records?apikey=abc&", "https://feed.test/records?apikey=abc&" + ours},
        {"https://feed.test/records?", "https://feed.test/records?" + ours},
    };
    for (const auto& c : cases) EXPECT_EQ(pageUrl(c.base, query, 0), c.url);
}

TEST(FeedQueryTest, RadiusQueryPrintsLongitudeFirstAndANeverTinyRadius)
{
    struct Case {
        double latitude, longitude, radiusKm;
        std::string filter;
    };
    // Input gives latitude first, POINT longitude first. Coordinates are rounded to five decimals
    // (43.123456 becomes 43.12346) and the radius to one (12.34 becomes 12.3), while 0.2 is raised
    // to 0.5.
    const std::vector<Case> cases{
        {48.85661, 2.35222, 10, "within_distance(geom, geom'POINT(2.35222 48.85661)', 10.0km)"},
        {47.21837, -1.55362, 0.2, "within_distance(geom, geom'POINT(-1.55362 47.21837)', 0.5km)"},
        {47.2, -1.5, 12.34, "within_distance(geom, geom'POINT(-1.50000 47.20000)', 12.3km)"},
        {43.123456, 5.000004, 0.5, "within_distance(geom, geom'POINT(5.00000 43.12346)', 0.5km)"},
    };
    for (const auto& [latitude, longitude, radiusKm, filter] : cases)
        EXPECT_EQ(radiusQuery({{latitude, longitude}, radiusKm}).value().where, filter);
}

TEST(FeedQueryTest, RadiusQueryOrdersByDistanceFromTheCentreThenById)
{
    // Stations at equal distance need the id as a second key; without a fixed order, paging by
    // offset could repeat some and miss others.
    EXPECT_EQ(radiusQuery({{47.21837, -1.55362}, 10}).value().orderBy,
              "distance(geom, geom'POINT(-1.55362 47.21837)'),id");
    EXPECT_EQ(idsQuery(std::vector<std::int64_t>{7}).orderBy, "id");
}

TEST(FeedQueryTest, NumbersThatCannotBeWrittenGiveNoQuery)
{
    // 1e62 km needs 65 characters with its decimal: it once overflowed into NUL bytes.
    EXPECT_EQ(radiusQuery({{47.2, -1.5}, 1e62}), std::nullopt);
    EXPECT_EQ(radiusQuery({{1e300, -1.5}, 10}), std::nullopt);
    EXPECT_EQ(radiusQuery({{47.2, -1e70}, 10}), std::nullopt);
    // This radius takes 51 digits plus ".0", 53 characters, and still fits: the refusal is about
    // length, not about a plausible distance.
    EXPECT_TRUE(radiusQuery({{47.2, -1.5}, 1e50}));
}

TEST(FeedQueryTest, NumbersKeepTheirDotUnderACommaLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no locale with a comma decimal separator is installed";

    const auto query = radiusQuery({{47.21837, -1.55362}, 12.34}).value();
    // The locale belongs to the whole process, so it is put back before the check and later tests
    // run under the original one.
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_EQ(query.where, "within_distance(geom, geom'POINT(-1.55362 47.21837)', 12.3km)");
}

TEST(FeedQueryTest, QueryValuesLeaveNoBarePlusOrSpace)
{
    // Form decoding reads a bare plus as a space, so a real plus has to become %2B. Encoding works
    // byte by byte: é is two bytes in UTF-8 and gives %C3%A9.
    EXPECT_EQ(encodeQueryValue("a+b c"), "a%2Bb%20c");
    EXPECT_EQ(encodeQueryValue("id=1 OR id=2"), "id%3D1%20OR%20id%3D2");
    EXPECT_EQ(encodeQueryValue("é'()"), "%C3%A9%27%28%29");
}

TEST(FeedQueryTest, IdsQueryJoinsWithOr)
{
    const std::vector<std::int64_t> ids{7, 12, -3};
    EXPECT_EQ(idsQuery(ids).where, "id=7 OR id=12 OR id=-3");
    // A single id must come out without any OR.
    EXPECT_EQ(idsQuery(std::span(ids).first(1)).where, "id=7");
}

}  // namespace
}  // namespace daruvel
