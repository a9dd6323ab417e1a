/*
 * Turns the ranking's price shade into an opaque QColor, or the palette's green when there is no
 * shade.
 */
#include "ui/style/price_color.hpp"

#include "ui/style/palette.hpp"

namespace daruvel {

QColor priceColor(double price, const std::optional<PriceStats>& stats)
{
    const auto shade = priceShade(price, stats);
    if (!shade) return QColor::fromRgba(palette::green);
    return QColor::fromHsvF(shade->hue, shade->saturation, shade->value, 1.0);
}

}  // namespace daruvel
