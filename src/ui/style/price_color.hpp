#pragma once

#include "ranking/price_color.hpp"
#include "ranking/price_stats.hpp"

#include <QColor>
#include <optional>

namespace daruvel {

// A price painted from green (cheapest) to red (dearest); the plain system green when the
// stats give no spread.
QColor priceColor(double price, const std::optional<PriceStats>& stats);

}  // namespace daruvel
