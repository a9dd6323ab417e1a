/*
 * Checks that ServiceList behaves like a plain sequence of strings, whatever names are put in it.
 * Names go in through push_back or an initializer list and are read back by iteration, index,
 * contains and comparison. Order, repeats and exact spelling must all survive, for names of the
 * service catalogue and for others alike.
 */
#include "model/service_list.hpp"

#include "model/service_catalogue.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace daruvel {
namespace {

// Copies the list out through its iterators, so that a whole list can be compared at once.
std::vector<std::string> namesOf(const ServiceList& services)
{
    return {services.begin(), services.end()};
}

// Whatever a list holds, it gives back its names as they came, in their order.
TEST(ServiceList, KeepsEveryNameInItsOrder)
{
    // The whole catalogue twice over, so the list is long and each name returns after all the
    // others.
    std::vector<std::string> longList;
    for (int round = 0; round < 2; ++round)
        longList.insert(longList.end(), serviceCatalogue.begin(), serviceCatalogue.end());
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"Wifi", "Laverie", "Bar"},
        {"Wifi", "Wifi"},
        {"Laverie", "Boutique locale", "Bar"},
        {"Bar", "bar", "Bxr", "Wifi ", ""},  // "Bxr" has the slot of "Bar"
        {"Bar", "GNV", "Vente de fioul domestique", "Vente de pétrole lampant"},
        longList,
    };
    for (const auto& names : cases) {
        ServiceList services;
        for (const std::string& name : names) services.push_back(name);
        EXPECT_EQ(namesOf(services), names);
        EXPECT_EQ(services.size(), names.size());
        EXPECT_EQ(services.empty(), names.empty());
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(services[i], names[i]);
    }
}

TEST(ServiceList, ContainsOnlyItsOwnNamesExactly)
{
    const ServiceList known{"Laverie", "Wifi"};
    EXPECT_TRUE(known.contains("Wifi"));
    EXPECT_FALSE(known.contains("Bar"));
    EXPECT_FALSE(known.contains("wifi"));

    // A list mixing both kinds of name must find each of them.
    const ServiceList withOther{"Laverie", "Boutique locale"};
    EXPECT_TRUE(withOther.contains("Laverie"));
    EXPECT_TRUE(withOther.contains("Boutique locale"));
    EXPECT_FALSE(withOther.contains("Wifi"));
}

// Order, repeats and length all count: one "Wifi" differs from two.
TEST(ServiceList, EqualWhenTheNamesAreTheSameInTheSameOrder)
{
    EXPECT_EQ((ServiceList{"Wifi", "Bar"}), (ServiceList{"Wifi", "Bar"}));
    EXPECT_NE((ServiceList{"Wifi", "Bar"}), (ServiceList{"Bar", "Wifi"}));
    EXPECT_NE((ServiceList{"Wifi"}), (ServiceList{"Wifi", "Wifi"}));
    EXPECT_NE((ServiceList{"Wifi", "Bar"}), (ServiceList{"Wifi", "Bar", "Boutique locale"}));
    EXPECT_EQ((ServiceList{"Boutique locale", "Bar"}), (ServiceList{"Boutique locale", "Bar"}));
}

}  // namespace
}  // namespace daruvel
