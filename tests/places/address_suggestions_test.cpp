/*
 * Checks how the geocoder's JSON becomes suggestions, with no network involved. The decoder has
 * three outcomes to keep apart: nothing at all when the bytes are not a feature collection, an
 * empty list when the collection has no features, and otherwise the usable features in their
 * order.
 */
#include "places/address_suggestions.hpp"
#include "support/file_contents.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace daruvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Optional;

TEST(AddressSuggestionsTest, ReadsEachTypeItsOwnWay)
{
    // The subtitle avoids repeating the title: a street gets its postal code and town, while a
    // town gets the postal code alone. A hamlet is announced as "Lieu-dit", and a feature without
    // type or context is kept with an empty subtitle.
    EXPECT_THAT(
        decodeAddressSuggestions(
            testing::readFile(DARUVEL_TEST_DATA_DIR "/geoplateforme_search.json")),
        Optional(ElementsAre(
            PlaceSuggestion{"9 Boulevard Chevalier", "44100 Nantes · Loire-Atlantique",
                            {47.21452, -1.569512}},
            PlaceSuggestion{
                "Rue de Nantes", "44100 Nantes · Loire-Atlantique", {47.211458, -1.567292}},
            PlaceSuggestion{"Nantes", "44000 · Loire-Atlantique", {47.218637, -1.554136}},
            PlaceSuggestion{"La Chaussée", "Lieu-dit · 44240 Sucé-sur-Erdre · Loire-Atlantique",
                            {47.30151, -1.60012}},
            PlaceSuggestion{"Saint-Denis", "97400 · La Réunion", {-20.8823, 55.4504}},
            PlaceSuggestion{"Sans type ni contexte", "", {48, 2}})));
}

TEST(AddressSuggestionsTest, GivesNothingForAnythingButACollection)
{
    // Being valid JSON is not enough: "features" must exist in an object and be an array.
    for (const auto bytes : {
             "",
             "<html><head><title>429 Too Many Requests</title></head></html>",
             R"({"features": [)",
             R"({"features": {}})",
             R"([{"type": "Feature"}])",
             R"({"code": 400, "message": "q must contain between 3 and 200 chars"})",
         }) {
        EXPECT_EQ(decodeAddressSuggestions(bytes), std::nullopt) << bytes;
    }
    EXPECT_THAT(decodeAddressSuggestions(R"({"features": []})"), Optional(IsEmpty()));
}

// Found by fuzzing: a latitude of 367 was a suggestion.
TEST(AddressSuggestionsTest, LeavesOutPositionsOffTheGlobe)
{
    const auto feature = [](const char* coordinates) {
        return std::string(R"({"properties": {"label": "Nantes"}, "geometry": {"coordinates": )") +
               coordinates + "}}";
    };
    // Longitude comes first: the first feature fails on its latitude, the second on its longitude
    // 181. The limits themselves are allowed, so [-180, -90] stays, and one bad feature does not
    // discard the others.
    EXPECT_THAT(decodeAddressSuggestions(R"({"features": [)" + feature("[-1.55414, 367.218637]") +
                                         "," + feature("[181, 47]") + "," +
                                         feature("[-180, -90]") + "]}"),
                Optional(ElementsAre(PlaceSuggestion{"Nantes", "", {-90, -180}})));
}

}  // namespace
}  // namespace daruvel::test
