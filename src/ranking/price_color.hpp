#pragma once

#include "ranking/price_stats.hpp"

#include <cstdint>
#include <optional>

namespace daruvel {

struct RgbColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const RgbColor&, const RgbColor&) = default;
};

// Each component a fraction; hue 0 is red, 1/3 green.
struct HsvColor {
    double hue = 0;
    double saturation = 0;
    double value = 0;

    friend bool operator==(const HsvColor&, const HsvColor&) = default;
};

RgbColor toRgb(const HsvColor& color);

// The platform's green in light mode: the price colour when there is no spread to place it in.
inline constexpr RgbColor systemGreen{0x34, 0xC7, 0x59};

// The hue of the price colour: 0.36 (green) at the cheapest price of the stats down to 0
// (red) at the dearest, clamped outside. Absent when the stats give no spread (none, or min
// not below max).
std::optional<double> priceHue(double price, const std::optional<PriceStats>& stats);

// The price colour where the stats give a spread; absent where it is the plain systemGreen.
std::optional<HsvColor> priceShade(double price, const std::optional<PriceStats>& stats);

// The price colour, from green (cheapest) to red (dearest), for outputs without HSV.
RgbColor priceRgb(double price, const std::optional<PriceStats>& stats);

}  // namespace daruvel
