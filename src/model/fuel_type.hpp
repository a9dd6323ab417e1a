#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace daruvel {

// The six fuels, in their display and iteration order.
enum class FuelType : std::uint8_t { gazole, sp95, e10, sp98, e85, gplc };

inline constexpr std::array<FuelType, 6> allFuelTypes{FuelType::gazole, FuelType::sp95,
                                                      FuelType::e10,    FuelType::sp98,
                                                      FuelType::e85,    FuelType::gplc};

constexpr std::size_t indexOf(FuelType fuel) { return static_cast<std::size_t>(fuel); }

// Identifier, JSON and persisted form; also the prefix of the feed's price keys.
constexpr std::string_view rawValue(FuelType fuel)
{
    constexpr std::array<std::string_view, 6> raw{"gazole", "sp95", "e10", "sp98", "e85", "gplc"};
    return raw[indexOf(fuel)];
}

constexpr std::string_view label(FuelType fuel)
{
    constexpr std::array<std::string_view, 6> labels{"Gazole", "SP95", "SP95-E10",
                                                     "SP98",   "E85",  "GPL"};
    return labels[indexOf(fuel)];
}

// The name the feed uses in its shortage list, which matches neither of the above.
constexpr std::string_view shortageName(FuelType fuel)
{
    constexpr std::array<std::string_view, 6> names{"Gazole", "SP95", "E10", "SP98", "E85", "GPLc"};
    return names[indexOf(fuel)];
}

// A set of fuels, as a bit mask.
class FuelSet {
public:
    constexpr FuelSet() = default;
    constexpr FuelSet(std::initializer_list<FuelType> fuels)
    {
        for (FuelType fuel : fuels) insert(fuel);
    }

    constexpr bool contains(FuelType fuel) const { return (bits_ & bit(fuel)) != 0; }
    constexpr void insert(FuelType fuel) { bits_ = static_cast<std::uint8_t>(bits_ | bit(fuel)); }
    constexpr bool empty() const { return bits_ == 0; }

    friend constexpr bool operator==(FuelSet, FuelSet) = default;

private:
    static constexpr std::uint8_t bit(FuelType fuel)
    {
        return static_cast<std::uint8_t>(1U << indexOf(fuel));
    }

    std::uint8_t bits_ = 0;
};

}  // namespace daruvel
