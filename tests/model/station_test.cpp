/*
 * Checks that cityLine() joins postal code and city and recases a city in capitals, starting a new
 * capital after a hyphen.
 */
#include "model/station.hpp"

#include <gtest/gtest.h>

namespace daruvel {
namespace {

TEST(Station, CityLine)
{
    // The space between them stays even when either part or both are empty.
    const struct {
        std::string postalCode;
        std::string city;
        std::string line;
    } cases[] = {
        {"75001", "PARIS", "75001 Paris"},
        {"44800", "SAINT-HERBLAIN", "44800 Saint-Herblain"},
        {"75001", "", "75001 "},
        {"", "NANTES", " Nantes"},
        {"", "", " "},
    };
    for (const auto& c : cases) {
        Station station;
        station.postalCode = c.postalCode;
        station.city = c.city;
        EXPECT_EQ(station.cityLine(), c.line) << c.postalCode << " / " << c.city;
    }
}

}  // namespace
}  // namespace daruvel
