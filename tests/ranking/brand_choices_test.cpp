#include "ranking/brand_choices.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace daruvel {
namespace {

using ::testing::ElementsAre;

Station branded(std::optional<std::string> brand)
{
    Station station;
    station.brand = std::move(brand);
    return station;
}

// Each brand once whatever its spelling, a chosen brand no station carries kept so that it can
// be taken back, in alphabetical order case and accents aside.
TEST(BrandChoices, OffersEachBrandOnceChosenOnesIncluded)
{
    const std::vector<Station> stations = {
        branded("Intermarché"), branded("E. LECLERC"), branded(std::nullopt), branded("BP"),
        branded("E.Leclerc"),   branded(""),           branded("intermarche")};
    EXPECT_THAT(brandChoices(stations, {}), ElementsAre("BP", "E. LECLERC", "Intermarché"));
    EXPECT_THAT(brandChoices(stations, {"Avia", "e.leclerc"}),
                ElementsAre("Avia", "BP", "e.leclerc", "Intermarché"));
    EXPECT_THAT(brandChoices({}, {}), ElementsAre());
}

}  // namespace
}  // namespace daruvel
