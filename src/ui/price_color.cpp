/*
 * Maps a price linearly onto a hue between the stats' two extremes, then paints it at a fixed
 * saturation and brightness.
 */
#include "ui/price_color.hpp"

#include "ui/palette.hpp"

#include <algorithm>

namespace daruvel {

namespace {

constexpr double greenHue = 0.36;
constexpr double saturation = 0.85;
constexpr double brightness = 0.82;

}  // namespace

std::optional<double> priceHue(double price, const std::optional<PriceStats>& stats)
{
    // Also keeps the division below from a zero spread. From 1.60 to 2.00, a price of 1.80 gives t
    // = 0.5 and hue 0.18.
    if (!stats || !(stats->min < stats->max)) return std::nullopt;
    const double t = (price - stats->min) / (stats->max - stats->min);
    if (t <= 0) return greenHue;
    return (1 - std::min(t, 1.0)) * greenHue;
}

QColor priceColor(double price, const std::optional<PriceStats>& stats)
{
    const auto hue = priceHue(price, stats);
    if (!hue) return QColor::fromRgba(palette::green);
    return QColor::fromHsvF(*hue, saturation, brightness, 1.0);
}

}  // namespace daruvel
