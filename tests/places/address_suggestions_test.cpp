#include "places/address_suggestions.hpp"
#include "support/file_contents.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace daruvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(AddressSuggestionsTest, ReadsLabelPostalCodeDepartementAndPosition)
{
    EXPECT_THAT(
        decodeAddressSuggestions(testing::readFile(DARUVEL_TEST_DATA_DIR "/search_nantes.json")),
        ElementsAre(
            PlaceSuggestion{"Nantes", "44000 · Loire-Atlantique", {47.218637, -1.554136}},
            PlaceSuggestion{
                "Rue de Nantes 44100 Nantes", "44100 · Loire-Atlantique", {47.211458, -1.567292}},
            PlaceSuggestion{"Saint-Denis", "La Réunion", {-20.8823, 55.4504}},
            PlaceSuggestion{"Sans contexte", "", {48, 2}}));
}

TEST(AddressSuggestionsTest, GivesNothingForAnythingButACollection)
{
    for (const auto bytes : {
             "",
             "<html>Bad Gateway</html>",
             R"({"features": [)",
             R"({"features": {}})",
             R"([{"type": "Feature"}])",
             R"({"code": 400, "message": "q must contain between 3 and 200 chars"})",
         }) {
        EXPECT_THAT(decodeAddressSuggestions(bytes), IsEmpty()) << bytes;
    }
    EXPECT_THAT(decodeAddressSuggestions(R"({"features": []})"), IsEmpty());
}

// Found by fuzzing: a latitude of 367 was a suggestion.
TEST(AddressSuggestionsTest, LeavesOutPositionsOffTheGlobe)
{
    const auto feature = [](const char* coordinates) {
        return std::string(R"({"properties": {"label": "Nantes"}, "geometry": {"coordinates": )") +
               coordinates + "}}";
    };
    EXPECT_THAT(decodeAddressSuggestions(R"({"features": [)" + feature("[-1.55414, 367.218637]") +
                                         "," + feature("[181, 47]") + "," +
                                         feature("[-180, -90]") + "]}"),
                ElementsAre(PlaceSuggestion{"Nantes", "", {-90, -180}}));
}

}  // namespace
}  // namespace daruvel::test
