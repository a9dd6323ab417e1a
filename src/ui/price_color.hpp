#pragma once

#include "ranking/price_stats.hpp"

#include <QColor>
#include <optional>

namespace daruvel {

// The hue of the price colour, a fraction of the circle: 0.36 (green) at the cheapest price of
// the stats down to 0 (red) at the dearest, clamped outside. Absent when the stats give no
// spread (none, or min not below max).
std::optional<double> priceHue(double price, const std::optional<PriceStats>& stats);

// A price painted from green (cheapest) to red (dearest); the plain system green when the
// stats give no spread.
QColor priceColor(double price, const std::optional<PriceStats>& stats);

}  // namespace daruvel
