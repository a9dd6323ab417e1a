#include "ui/style/theme.hpp"

#include "ui/style/price_color.hpp"

#include <QGuiApplication>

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
      accent_(QColor::fromRgba(palette::accent))
{
    // Without an application object there is no palette to follow, and the theme stays light. The
    // filter only hears later changes, hence the first read here.
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        followPalette();
    }
}

bool Theme::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        followPalette();
    return QObject::eventFilter(watched, event);
}

// A dark window colour is a dark scheme: what a desktop's colour scheme (KDE's, or a
// platform theme's) gives Qt applications.
void Theme::followPalette()
{
    dark_ = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    // The desktop's controls style draws with a KDE colour scheme, read anew on every palette
    // change: the app's own when dark, else the desktop's.
    QCoreApplication::instance()->setProperty(
        "KDE_COLOR_SCHEME_PATH", dark_ ? QStringLiteral(":/colors/dark.colors") : QString());
    emit schemeChanged();
}

QColor Theme::priceColor(double price, const QVariant& stats) const
{
    std::optional<PriceStats> spread;
    // Anything that isn't a PriceStats leaves the spread absent, which paints the price plain
    // green.
    if (stats.canConvert<PriceStats>()) spread = stats.value<PriceStats>();
    return daruvel::priceColor(price, spread);
}

QPalette darkSchemePalette()
{
    // Qt derives the other roles from this one button colour and uses it for the window too, the
    // role followPalette() reads.
    return QPalette(QColor(0x23, 0x26, 0x29));
}

}  // namespace daruvel
