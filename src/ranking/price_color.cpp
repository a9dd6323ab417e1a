/*
 * Places a price between the cheapest and dearest of its stats and turns that position into a
 * colour. priceHue finds the hue, priceShade adds the fixed saturation and brightness, and
 * priceRgb converts the shade through toRgb, or takes systemGreen when there is no spread.
 */
#include "ranking/price_color.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace daruvel {

namespace {

constexpr double greenHue = 0.36;
constexpr double saturation = 0.85;
constexpr double brightness = 0.82;

std::uint8_t channel(double fraction)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

}  // namespace

RgbColor toRgb(const HsvColor& color)
{
    // Hue 0.36 gives 2.16: sector 2 with f = 0.16, hence the row {p, v, t}, where green is
    // strongest.
    const double sector = std::fmod(std::max(color.hue, 0.0), 1.0) * 6;
    const double f = sector - std::floor(sector);
    const double v = color.value;
    const double p = v * (1 - color.saturation);
    const double q = v * (1 - color.saturation * f);
    const double t = v * (1 - color.saturation * (1 - f));
    // Red, green and blue in each sixth of the circle; a hue a hair below 1 rounds to sector 6.
    const std::array<std::array<double, 3>, 6> sectors{
        {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
    const auto& [r, g, b] = sectors[static_cast<std::size_t>(sector) % 6];
    return {channel(r), channel(g), channel(b)};
}

std::optional<double> priceHue(double price, const std::optional<PriceStats>& stats)
{
    // Written as a negation so that a NaN bound is refused too; equal bounds would divide by zero
    // below.
    if (!stats || !(stats->min < stats->max)) return std::nullopt;
    // Between 1.60 and 2.00, a price of 1.70 gives t = 0.25 and hue 0.27.
    const double t = (price - stats->min) / (stats->max - stats->min);
    if (t <= 0) return greenHue;
    return (1 - std::min(t, 1.0)) * greenHue;
}

std::optional<HsvColor> priceShade(double price, const std::optional<PriceStats>& stats)
{
    const auto hue = priceHue(price, stats);
    if (!hue) return std::nullopt;
    return HsvColor{*hue, saturation, brightness};
}

RgbColor priceRgb(double price, const std::optional<PriceStats>& stats)
{
    const auto shade = priceShade(price, stats);
    return shade ? toRgb(*shade) : systemGreen;
}

}  // namespace daruvel
