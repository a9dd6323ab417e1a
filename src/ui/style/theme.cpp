#include "ui/style/theme.hpp"

#include "ui/style/palette.hpp"
#include "ui/style/price_color.hpp"

namespace daruvel {

namespace {

// Sizes are the platform's points, which are Qt Quick's device-independent pixels.
QFont textStyle(int points, QFont::Weight weight = QFont::Normal)
{
    QFont font;
    font.setPixelSize(points);
    font.setWeight(weight);
    return font;
}

}  // namespace

Theme::Theme(QObject* parent)
    : QObject(parent),
      largeTitle_(textStyle(34)),
      title_(textStyle(28)),
      title2_(textStyle(22)),
      title3_(textStyle(20)),
      headline_(textStyle(17, QFont::DemiBold)),
      body_(textStyle(17)),
      callout_(textStyle(16)),
      subheadline_(textStyle(15)),
      footnote_(textStyle(13)),
      caption_(textStyle(12)),
      caption2_(textStyle(11)),
      green_(QColor::fromRgba(palette::green)),
      orange_(QColor::fromRgba(palette::orange)),
      red_(QColor::fromRgba(palette::red)),
      blue_(QColor::fromRgba(palette::blue)),
      purple_(QColor::fromRgba(palette::purple)),
      yellow_(QColor::fromRgba(palette::yellow)),
      accent_(QColor::fromRgba(palette::accent)),
      primary_(QColor::fromRgba(palette::primary)),
      secondary_(QColor::fromRgba(palette::secondary)),
      tertiary_(QColor::fromRgba(palette::tertiary)),
      background_(QColor::fromRgba(palette::background)),
      material_(QColor::fromRgba(palette::material))
{
}

QColor Theme::priceColor(double price, const QVariant& stats) const
{
    std::optional<PriceStats> spread;
    if (stats.canConvert<PriceStats>()) spread = stats.value<PriceStats>();
    return daruvel::priceColor(price, spread);
}

}  // namespace daruvel
