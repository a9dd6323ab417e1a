/*
 * Checks the emulator's three text parsers: query strings, where expressions and fault rules. Each
 * gives back either a value, compared with one built by hand, or a failure, and the lists of bad
 * input show how strict the parsers are.
 */
#include "emulator/fault_rule.hpp"
#include "emulator/query_parameters.hpp"
#include "emulator/where_filter.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

TEST(QueryParametersTest, DecodesEscapesAndReadsPlusAsSpace)
{
    // Pairs are split before decoding, so %3D yields an "=" inside a value. The empty part between
    // && is skipped, and a name without "=" reads as empty, which differs from a missing one.
    const auto decoded = QueryParameters::decode("where=id%3D1+OR+id%3D2&x=a%2Bb&&empty=&flag");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->find("where"), "id=1 OR id=2");
    EXPECT_EQ(decoded->find("x"), "a+b");
    EXPECT_EQ(decoded->find("empty"), "");
    EXPECT_EQ(decoded->find("flag"), "");
    EXPECT_EQ(decoded->find("missing"), std::nullopt);
    // The three escaped bytes are the UTF-8 form of U+2212, and the hex digits may be lower case.
    EXPECT_EQ(QueryParameters::decode("a=%e2%88%92")->find("a"), "\u2212");
}

TEST(QueryParametersTest, RejectsBrokenEscapes)
{
    // No digits, one digit, digits that are not hex, and a broken escape in the name.
    for (const auto* query : {"a=%", "a=%4", "a=%zz", "a%=1"})
        EXPECT_FALSE(QueryParameters::decode(query)) << query;
}

TEST(WhereFilterTest, ReadsTheFormsClientsSend)
{
    // Empty text is a valid filter that keeps everything, not a parse failure.
    EXPECT_EQ(parseWhereFilter(""), WhereFilter{});
    // The point is longitude first, then latitude, and radii are stored in metres: 10.0km becomes
    // 10,000.
    EXPECT_EQ(parseWhereFilter("within_distance(geom, geom'POINT(-1.55362 47.21837)', 10.0km)"),
              WhereFilter{(WithinAnyDistance{{{-1.55362, 47.21837, 10'000}}})});
    EXPECT_EQ(parseWhereFilter("WITHIN_DISTANCE( geom ,geom'POINT( 2 48 )' , 500m )"),
              WhereFilter{(WithinAnyDistance{{{2, 48, 500}}})});
    EXPECT_EQ(parseWhereFilter("within_distance(geom, geom'POINT(2 48)', 1km) OR "
                               "within_distance(geom, geom'POINT(3 47)', 2.5km)"),
              WhereFilter{(WithinAnyDistance{{{2, 48, 1000}, {3, 47, 2500}}})});
    // Keywords ignore case, spaces around "=" are allowed and ids may be negative.
    EXPECT_EQ(parseWhereFilter("id=7 OR id = 12 or id=-3"), WhereFilter{(IdIn{{7, 12, -3}})});
}

TEST(WhereFilterTest, RejectsEverythingElse)
{
    for (const auto* text : {
             "within_distance(geom, geom'POINT(2 48)', 10.0)",         // no unit
             "within_distance(geom, geom'POINT(2 48)', -1km)",         // negative radius
             "within_distance(geom, geom'POINT(2)', 1km)",             // one coordinate
             "within_distance(geom, geom'POINT(2 48)', 1km) AND x",    // trailing text
             "within_distance(geom, geom'POINT(2 48)', 1km) OR",       // a disc missing
             "within_distance(geom, geom'POINT(2 48)', 1km) OR id=7",  // forms mixed
             "id=7 OR",
             "id=7 ORid=8",
             "id=seven",
             "cp='44000'",
         })
        EXPECT_FALSE(parseWhereFilter(text)) << text;
}

TEST(FaultRuleTest, ParsesTheCommandLineForm)
{
    // Fields not set here must keep their defaults, because the whole rule is compared.
    FaultRule expected;
    expected.offset = 300;
    expected.status = 503;
    expected.times = 2;
    EXPECT_EQ(parseFaultRule("offset=300,status=503,times=2").value(), expected);

    // Only the first "=" separates key from value, so the text looked for is "id=". Without an
    // offset the rule matches on the where alone.
    const auto stall = parseFaultRule("where=id=,stall=1500").value();
    EXPECT_EQ(stall.action, FaultRule::Action::stall);
    EXPECT_EQ(stall.stall, std::chrono::milliseconds(1500));
    EXPECT_TRUE(stall.matches(0, "id=1 OR id=2"));
    EXPECT_FALSE(stall.matches(0, "within_distance(…)"));
    EXPECT_EQ(parseFaultRule("close").value().action, FaultRule::Action::close);
    EXPECT_EQ(parseFaultRule("reset").value().action, FaultRule::Action::reset);
    // A bare huge falls back to 500,000 bytes.
    EXPECT_EQ(parseFaultRule("huge").value().recordBytes, 500'000u);
    EXPECT_EQ(parseFaultRule("huge=10").value().recordBytes, 10u);
    // Zero is a valid total, while a negative one is refused below.
    EXPECT_EQ(parseFaultRule("offset=100,total=0").value().totalCount, 0);
    EXPECT_EQ(parseFaultRule("repeat").value().action, FaultRule::Action::repeat);
}

TEST(FaultRuleTest, RejectsUnclearRules)
{
    // A rule needs exactly one action: "offset=300" has none and "status=503,close" has two.
    // Unknown keys, a zero times, and values on actions that take none are refused too.
    for (const auto* text :
         {"", "offset=300", "status=503,close", "status=99", "offset=x,close", "times=0,close",
          "truncate=1", "colour=red,close", "total", "total=-1", "empty=2", "huge=x"})
        EXPECT_FALSE(parseFaultRule(text)) << text;
}

}  // namespace
}  // namespace daruvel
