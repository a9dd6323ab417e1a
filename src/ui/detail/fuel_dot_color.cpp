#include "ui/detail/fuel_dot_color.hpp"

#include "ui/style/palette.hpp"

#include <array>

namespace daruvel {

namespace {

// The platform's mint and teal, beside the shared palette.
constexpr QRgb mint = qRgb(0x00, 0xC7, 0xBE);
constexpr QRgb teal = qRgb(0x30, 0xB0, 0xC7);

}  // namespace

QRgb fuelDotColor(FuelType fuel)
{
    constexpr std::array<QRgb, allFuelTypes.size()> colors{
        palette::yellow, palette::green, mint, teal, palette::blue, palette::purple};
    return colors[indexOf(fuel)];
}

}  // namespace daruvel
