/*
 * Covers the list of recently chosen places: its JSON form and the update made at each choice.
 * Decoding is all or nothing and reports bad input as an empty list, while encoding reports
 * failure as an empty string. The update returns a new list, latest first, without a second entry
 * of the same name and with a bounded length.
 */
#include "places/recent_places.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace daruvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const Recent nantes{"Nantes", 47.21725, -1.55336};
const Recent brest{"Brest", 48.39029, -4.48628};

TEST(RecentPlacesTest, RoundTripsThroughTheStoredForm)
{
    const std::vector<Recent> recents{nantes, {"L’Haÿ-les-Roses", 48.78, 2.3375}, {"", -0.1, 0}};
    EXPECT_EQ(decodeRecents(encodeRecents(recents)), recents);
    EXPECT_EQ(encodeRecents({}), "[]");
    EXPECT_THAT(decodeRecents("[]"), IsEmpty());
}

TEST(RecentPlacesTest, ReadsKeysInAnyOrderAndIgnoresOthers)
{
    EXPECT_THAT(decodeRecents(R"([{"lon": -1.55336, "name": "Nantes", "lat": 47.21725},
                          {"name": "Brest", "lat": 48.39029, "lon": -4.48628, "pays": "FR"}])"),
                ElementsAre(nantes, brest));
    EXPECT_THAT(decodeRecents(R"([{"name": "Orly", "lat": 48, "lon": 2}])"),
                ElementsAre(Recent{"Orly", 48, 2}));
}

TEST(RecentPlacesTest, ReadsAnythingElseAsNoPlace)
{
    // A single bad entry voids the whole list: the valid Brest followed by 3 gives nothing, as
    // does text after the closing bracket.
    for (const auto bytes : {
             "",
             "[",
             "null",
             R"({"name": "Nantes", "lat": 47.2, "lon": -1.5})",
             R"([{"name": "Nantes", "lat": 47.2}])",
             R"([{"name": "Nantes", "lat": 47.2, "lon": "-1.5"}])",
             R"([{"name": 44, "lat": 47.2, "lon": -1.5}])",
             R"([{"name": "Nantes", "lat": null, "lon": -1.5}])",
             R"([{"name": "Brest", "lat": 48.4, "lon": -4.5}, 3])",
             R"([{"name": "Brest", "lat": 48.4, "lon": -4.5}] x)",
         }) {
        EXPECT_THAT(decodeRecents(bytes), IsEmpty()) << bytes;
    }
}

TEST(RecentPlacesTest, WritesNothingForWhatJsonCannotHold)
{
    // The byte 0xff is not valid UTF-8, so even the valid entry before it is not written. The
    // empty result differs from "[]", which stands for an empty list.
    EXPECT_EQ(encodeRecents({nantes, {"\xff", 1, 2}}), "");
    EXPECT_EQ(encodeRecents({{"Nulle part", std::numeric_limits<double>::quiet_NaN(), 0}}), "");
    EXPECT_EQ(encodeRecents({{"Nulle part", 0, std::numeric_limits<double>::infinity()}}), "");
}

TEST(RecentPlacesTest, PutsTheChoiceFirstAndDropsItsOlderEntry)
{
    EXPECT_THAT(chooseRecent({}, "Nantes", {47.21725, -1.55336}), ElementsAre(nantes));
    // The older Nantes has other coordinates, so the name alone decides what is replaced, and the
    // new position wins.
    EXPECT_THAT(chooseRecent({brest, {"Nantes", 1, 2}}, "Nantes", {47.21725, -1.55336}),
                ElementsAre(nantes, brest));
    // Names are compared exactly: letter case makes another place.
    EXPECT_THAT(chooseRecent({brest, nantes}, "NANTES", {3, 4}),
                ElementsAre(Recent{"NANTES", 3, 4}, brest, nantes));
}

TEST(RecentPlacesTest, KeepsTheEightLatest)
{
    std::vector<Recent> recents;
    // The ninth choice pushes out "1", leaving "9" down to "2".
    for (int i = 1; i <= 9; ++i) recents = chooseRecent(recents, std::to_string(i), {1.0 * i, 0});
    ASSERT_EQ(recents.size(), maxRecentPlaces);
    EXPECT_EQ(recents.front().name, "9");
    EXPECT_EQ(recents.back().name, "2");

    // Choosing one already there does not push the oldest out.
    recents = chooseRecent(recents, "5", {5, 0});
    ASSERT_EQ(recents.size(), maxRecentPlaces);
    EXPECT_EQ(recents.front().name, "5");
    // "5" moved from inside the list, so the length stays eight and "2" remains last.
    EXPECT_EQ(recents.back().name, "2");
}

}  // namespace
}  // namespace daruvel::test
