/*
 * Tests the search for towns by name, postal code or département, and the parser of the
 * tab-separated data behind it. The first tests query the index that ships with the programs and
 * expect real towns. The later ones build an index from a handful of lines, where the reason for
 * each rank can be seen, and the last feeds the parser malformed lines. A query takes a fragment
 * and a limit and returns the best matches first.
 */
#include "places/place_index.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace daruvel::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Field;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

// Keeps the titles only, so that the ranking tests compare nothing but the order.
std::vector<std::string> titles(const std::vector<PlaceSuggestion>& suggestions)
{
    std::vector<std::string> result;
    for (const auto& suggestion : suggestions) result.push_back(suggestion.title);
    return result;
}

// The gazetteer the programs ship.
class ShippedIndexTest : public ::testing::Test {
protected:
    static inline const PlaceIndex& index = PlaceIndex::bundled();
};

TEST_F(ShippedIndexTest, FindsTheTownTypedFirst)
{
    // A typed postal code is the one shown: "75011" gives Paris with 75011, while "paris" shows
    // 75001. "2a" can only match a département code, as Ajaccio's postal code is 20000. "st"
    // stands for "saint" when another word follows, but alone it is the start of a name and gives
    // Strasbourg. "Paris 1" must prefer the 1er to others beginning with 1, such as the 15e.
    const struct {
        std::string_view fragment;
        PlaceSuggestion first;
    } cases[] = {
        {"Nantes", {"Nantes", "44000 · Loire-Atlantique", {47.21725, -1.55336}}},
        {"paris", {"Paris", "75001 · Paris", {48.85341, 2.34880}}},
        {"44000", {"Nantes", "44000 · Loire-Atlantique", {47.21725, -1.55336}}},
        {"75011", {"Paris", "75011 · Paris", {48.85341, 2.34880}}},
        {"st malo", {"Saint-Malo", "35400 · Ille-et-Vilaine", {48.64738, -2.00877}}},
        {"saint-malo", {"Saint-Malo", "35400 · Ille-et-Vilaine", {48.64738, -2.00877}}},
        {"ST MALO", {"Saint-Malo", "35400 · Ille-et-Vilaine", {48.64738, -2.00877}}},
        {"orleans", {"Orléans", "45000 · Loiret", {47.90248, 1.90407}}},
        {"malo", {"Saint-Malo", "35400 · Ille-et-Vilaine", {48.64738, -2.00877}}},
        {"44", {"Nantes", "44000 · Loire-Atlantique", {47.21725, -1.55336}}},
        {"2a", {"Ajaccio", "20000 · Corse-du-Sud", {41.91886, 8.73812}}},
        {"st", {"Strasbourg", "67000 · Bas-Rhin", {48.58392, 7.74553}}},
        {"lyon 3", {"Lyon 3e Arrondissement", "69003 · Rhône", {45.76124, 4.85184}}},
        {"paris 15e", {"Paris 15e Arrondissement", "75015 · Paris", {48.84120, 2.30030}}},
        {"Paris 1", {"Paris 1er Arrondissement", "75001 · Paris", {48.85920, 2.34170}}},
        {"marseille 8", {"Marseille 8e Arrondissement", "13008 · Bouches-du-Rhône",
                         {43.27083, 5.38210}}},
    };
    for (const auto& [fragment, first] : cases) {
        const auto suggestions = index.suggestions(fragment, 10);
        // An assertion that ends the test, because front() on an empty vector is undefined.
        ASSERT_THAT(suggestions, Not(IsEmpty())) << fragment;
        EXPECT_EQ(suggestions.front(), first) << fragment;
    }
}

TEST_F(ShippedIndexTest, KeepsEveryAnswerWithinItsKind)
{
    // Two characters that form a département code keep the answers inside that département; three
    // digits are the start of a postal code.
    for (const auto& suggestion : index.suggestions("44", 50))
        EXPECT_THAT(suggestion.subtitle, EndsWith(" · Loire-Atlantique"));
    for (const auto& suggestion : index.suggestions("2A", 50))
        EXPECT_THAT(suggestion.subtitle, EndsWith(" · Corse-du-Sud"));
    for (const auto& suggestion : index.suggestions("440", 50))
        EXPECT_THAT(suggestion.subtitle, StartsWith("440"));
    // Names that begin with the word come first, so a hundred places leave no room for those that
    // have it further on.
    EXPECT_THAT(index.suggestions("saint", 100),
                Each(Field(&PlaceSuggestion::title, StartsWith("Saint"))));
}

TEST_F(ShippedIndexTest, AnswersNothingWithoutLettersOrDigits)
{
    // Spaces, hyphens and apostrophes do not count as text to search for. What remains is empty,
    // and an empty prefix would otherwise match every town.
    for (const auto fragment : {"", "   ", " - ", "'"})
        EXPECT_THAT(index.suggestions(fragment, 10), IsEmpty()) << fragment;
    EXPECT_THAT(index.suggestions("paris", 0), IsEmpty());
    EXPECT_THAT(index.suggestions("zzqx", 10), IsEmpty());
}

TEST_F(ShippedIndexTest, StopsAtTheLimit)
{
    EXPECT_THAT(index.suggestions("s", 7), SizeIs(7));
}

// Small towns chosen to show the order of the kinds of match.
constexpr std::string_view towns =
    "Bourg-la-Reine\t92340\t92\t48.78\t2.31\t20000\n"
    "Bourges\t18000\t18\t47.08\t2.39\t65000\n"
    "Saint-Jean-de-Bourg\t01000\t01\t46.00\t5.00\t900\n"
    "La Bourgonce\t88470\t88\t48.30\t6.82\t1000\n"
    "Bœrsch\t67530\t67\t48.47\t7.43\t2459\n"
    "Sainte-Anne\t97180,97111\t971\t16.22\t-61.38\t24000\n";
// The 971 of Sainte-Anne is not in this list, so her département has a code but no name. In the
// lines above, the columns are name, postal codes separated by commas, département code, latitude,
// longitude and population.
constexpr std::string_view departements =
    "01\tAin\n18\tCher\n67\tBas-Rhin\n88\tVosges\n92\tHauts-de-Seine\n";

TEST(PlaceIndexTest, RanksWholeNamesBeforeLaterWordsThenByPopulation)
{
    const auto gazetteer = Gazetteer::parse(towns, departements);
    ASSERT_TRUE(gazetteer) << gazetteer.error();
    const PlaceIndex index(*gazetteer);
    // Bourges (65000) and Bourg-la-Reine (20000) start with the fragment, so they come first, the
    // larger leading. La Bourgonce (1000) and Saint-Jean-de-Bourg (900) have it in a later word
    // and follow, again by population.
    EXPECT_THAT(titles(index.suggestions("bourg", 10)),
                ElementsAre("Bourges", "Bourg-la-Reine", "La Bourgonce", "Saint-Jean-de-Bourg"));
    // The ligature œ is found by typing "oe"; below, a typed space matches the hyphen and rules
    // out Bourges.
    EXPECT_THAT(titles(index.suggestions("boersch", 10)), ElementsAre("Bœrsch"));
    EXPECT_THAT(titles(index.suggestions("bourg la", 10)), ElementsAre("Bourg-la-Reine"));
}

TEST(PlaceIndexTest, WritesTheMatchingPostalCodeAndWhateverDepartementIsKnown)
{
    const auto gazetteer = Gazetteer::parse(towns, departements);
    ASSERT_TRUE(gazetteer) << gazetteer.error();
    const PlaceIndex index(*gazetteer);
    // "971" begins both codes, so the first listed is shown; "9711" begins only 97111. A search by
    // name shows the first code. With no département name known, the separator is left out too.
    EXPECT_EQ(index.suggestions("971", 1).front().subtitle, "97180");
    EXPECT_EQ(index.suggestions("9711", 1).front().subtitle, "97111");
    EXPECT_EQ(index.suggestions("ste anne", 1).front().subtitle, "97180");
}

TEST(GazetteerTest, RefusesMalformedData)
{
    // In order: a département without a name, a missing population, a latitude that is not a
    // number, a space after the population, no postal code, an empty code after the comma, and no
    // département code.
    const struct {
        std::string_view towns;
        std::string_view departements;
    } cases[] = {
        {"Nantes\t44000\t44\t47.2\t-1.5\n", "44\n"},
        {"Nantes\t44000\t44\t47.2\t-1.5\n", ""},
        {"Nantes\t44000\t44\tnord\t-1.5\t327734\n", ""},
        {"Nantes\t44000\t44\t47.2\t-1.5\t327734 \n", ""},
        {"Nantes\t\t44\t47.2\t-1.5\t327734\n", ""},
        {"Nantes\t44000,\t44\t47.2\t-1.5\t327734\n", ""},
        {"Nantes\t44000\t\t47.2\t-1.5\t327734\n", ""},
    };
    for (const auto& [townLines, departementLines] : cases)
        EXPECT_FALSE(Gazetteer::parse(townLines, departementLines)) << townLines;
    // Windows line endings and blank lines are accepted, and a département missing from the list
    // is no error: its name is simply absent.
    const auto parsed = Gazetteer::parse("Nantes\t44000\t44\t47.2\t-1.5\t327734\r\n\n", "");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->towns(),
              (std::vector<Town>{{"Nantes", {"44000"}, "44", 47.2, -1.5, 327734}}));
    EXPECT_EQ(parsed->departementName("44"), std::nullopt);
}

}  // namespace
}  // namespace daruvel::test
