/*
 * Checks how the JSON answer of an Overpass server becomes a list of OsmFuelStation. Single
 * elements that cannot be placed are left out, while a body that is not a complete answer fails as
 * a whole. feedIdsOf reads the ids out of a ref tag and is also tested alone.
 */
#include "names/overpass_answer.hpp"

#include "emulator/overpass_endpoint.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

TEST(OverpassAnswerTest, ReadsNodesAndTheCentresOfWaysAndRelations)
{
    // Nodes carry their own coordinates, ways and relations a centre. Of the six elements, 4 and 5
    // are dropped, so index 3 below is the element with id 6.
    const auto read = readOverpassAnswer(R"({"version": 0.6, "elements": [
        {"type": "node", "id": 1, "lat": 47.2, "lon": -1.5,
         "tags": {"amenity": "fuel", "brand": "TotalEnergies", "name": "TotalEnergies Access",
                  "operator": "TotalEnergies Marketing France", "brand:wikidata": "Q154037",
                  "ref:FR:prix-carburants": "44000001"}},
        {"type": "way", "id": 2, "center": {"lat": 47.3, "lon": -1.6},
         "tags": {"amenity": "fuel", "brand": "E.Leclerc", "ref:FR:prix-carburants": "35000002;35000003"}},
        {"type": "relation", "id": 3, "center": {"lat": 47.4, "lon": -1.7},
         "tags": {"amenity": "fuel", "name": "Garage du Centre", "ref:FR:prix-carburants": "1000004; 1000005"}},
        {"type": "way", "id": 4, "tags": {"amenity": "fuel", "brand": "BP"}},
        {"type": "node", "id": 5, "lat": 91, "lon": 0, "tags": {"brand": "BP"}},
        {"type": "node", "id": 6, "lat": 47.5, "lon": -1.8}
    ]})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 4u) << "the way without a centre and the node off the globe go";
    const OsmFuelStation& node = (*read)[0];
    EXPECT_EQ(node.position, (Coordinate{47.2, -1.5}));
    EXPECT_EQ(node.feedIds, std::vector<std::int64_t>{44000001});
    EXPECT_EQ(node.brand, "TotalEnergies");
    EXPECT_EQ(node.name, "TotalEnergies Access");
    EXPECT_EQ(node.operatorName, "TotalEnergies Marketing France");
    EXPECT_EQ(node.brandWikidata, "Q154037");
    EXPECT_EQ((*read)[1].position, (Coordinate{47.3, -1.6}));
    EXPECT_EQ((*read)[1].feedIds, (std::vector<std::int64_t>{35000002, 35000003}));
    EXPECT_EQ((*read)[2].feedIds, (std::vector<std::int64_t>{1000004, 1000005}));
    EXPECT_EQ((*read)[2].brand, std::nullopt);
    // An element without tags is kept as long as it has a position, with every other member empty.
    EXPECT_EQ((*read)[3], (OsmFuelStation{{47.5, -1.8}, {}, {}, {}, {}, {}}));
}

// The ref is split at semicolons and each piece trimmed. A bad piece is skipped alone: "x", "-3"
// and "4.5" do not cost the ids around them.
TEST(OverpassAnswerTest, RefsKeepOnlyWholePositiveIds)
{
    const struct {
        const char* ref;
        std::vector<std::int64_t> ids;
    } cases[] = {
        {"44000001", {44000001}},
        {" 1000004 ;1000005 ", {1000004, 1000005}},
        {"35000002;;x;-3;4.5;35000003", {35000002, 35000003}},
        {"", {}},
    };
    for (const auto& test : cases) EXPECT_EQ(feedIdsOf(test.ref), test.ids) << test.ref;
}

TEST(OverpassAnswerTest, WhatIsNotACompleteAnswerFails)
{
    // The last body does list an element, but its remark reports a query that ran out of time, so
    // the list may be cut short and must not pass for the full answer.
    const std::string_view bodies[] = {
        overpassCapacityPage(),
        "",
        R"({"elements": {}})",
        R"({"remark": "runtime error: Query timed out in \"query\" at line 1 after 26 seconds.",
            "elements": [{"type": "node", "id": 1, "lat": 47.2, "lon": -1.5}]})",
    };
    for (const std::string_view body : bodies)
        EXPECT_FALSE(readOverpassAnswer(body)) << body;
}

}  // namespace
}  // namespace daruvel
