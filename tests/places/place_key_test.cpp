/*
 * Checks the two steps that make place names comparable: splitting text into folded words, then
 * joining them into a key with single spaces.
 */
#include "places/place_key.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace daruvel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PlaceWordsTest, FoldsCaseAccentsLigaturesAndBreaks)
{
    EXPECT_THAT(placeWords("Saint-Étienne-du-Rouvray"),
                ElementsAre("saint", "etienne", "du", "rouvray"));
    // The typographic apostrophe separates words just as the plain one does below.
    EXPECT_THAT(placeWords("L’Haÿ-les-Roses"), ElementsAre("l", "hay", "les", "roses"));
    EXPECT_THAT(placeWords("Aire-sur-l'Adour"), ElementsAre("aire", "sur", "l", "adour"));
    EXPECT_THAT(placeWords("CRÈVECŒUR-le-Grand"), ElementsAre("crevecoeur", "le", "grand"));
    EXPECT_THAT(placeWords("  Château-Chinon (Ville) "), ElementsAre("chateau", "chinon", "ville"));
    EXPECT_THAT(placeWords("Straße 2A"), ElementsAre("strasse", "2a"));
    EXPECT_THAT(placeWords(" - ' "), IsEmpty());
}

TEST(PlaceKeyTest, WritesOutSaintOnlyWhenAsked)
{
    // Only whole words are expanded: "st" becomes "saint" and "ste" becomes "sainte", but "stains"
    // stays as it is.
    const auto words = placeWords("St-Malo ste Anne stains");
    EXPECT_EQ(placeKey(words, true), "saint malo sainte anne stains");
    EXPECT_EQ(placeKey(words, false), "st malo ste anne stains");
}

}  // namespace
}  // namespace daruvel::test
