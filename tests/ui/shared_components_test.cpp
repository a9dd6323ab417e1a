/*
 * Pins down the styling rules that screens share: the colour of a price within a range, the
 * theme's reaction to the desktop palette, the icon chosen for a service name, and the glyph
 * behind each icon. Table-driven tests take their rows from the function of the same name ending
 * in _data. Price colours are reached through a plain function, an RGB form and the theme object,
 * and the tests require these to agree. The palette belongs to the whole application, so the theme
 * test puts it back before it ends.
 */
#include "ui/style/icons.hpp"
#include "ui/style/price_color.hpp"
#include "ui/style/service_icon.hpp"
#include "ui/style/symbol_icons.hpp"
#include "ui/style/theme.hpp"

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QRawFont>
#include <QSignalSpy>
#include <QtTest>

namespace daruvel {

class SharedComponentsTest : public QObject {
    Q_OBJECT

private slots:
    void priceHueFollowsTheSpread_data()
    {
        // Column names and types must match the QFETCH calls in the test, which look them up by
        // name at run time.
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("hue");
        QTest::newRow("minimum") << 1.70 << 0.36;
        QTest::newRow("maximum") << 1.90 << 0.0;
        // The hue falls in a straight line from 0.36 at the minimum to 0 at the maximum. For 1.80
        // between 1.70 and 1.90 half the span is used, so 0.36 * (1 - 0.10 / 0.20) = 0.18.
        QTest::newRow("halfway") << 1.80 << 0.18;
        // Prices outside the range take the colour of the nearer end; without that limit 1.50
        // would give a hue of 0.72.
        QTest::newRow("below the minimum") << 1.50 << 0.36;
        QTest::newRow("above the maximum") << 2.10 << 0.0;
    }
    void priceHueFollowsTheSpread()
    {
        QFETCH(double, price);
        QFETCH(double, hue);
        const PriceStats stats{.min = 1.70, .max = 1.90, .average = 1.80, .count = 3};
        const QColor color = priceColor(price, stats);
        // Hue is a circle, so red may read back as almost 1 instead of 0. The second half accepts
        // that by taking one full turn off.
        QVERIFY(qAbs(color.hsvHueF() - hue) < 1e-3 || qAbs(color.hsvHueF() - 1 - hue) < 1e-3);
        QVERIFY(qAbs(color.hsvSaturationF() - 0.85) < 1e-3);
        QVERIFY(qAbs(color.valueF() - 0.82) < 1e-3);
        QCOMPARE(color.alphaF(), 1.0);
        // The terminal's RGB form of the same rule agrees with Qt's to the unit.
        const RgbColor rgb = priceRgb(price, stats);
        QVERIFY(qAbs(rgb.red - color.red()) <= 1);
        QVERIFY(qAbs(rgb.green - color.green()) <= 1);
        QVERIFY(qAbs(rgb.blue - color.blue()) <= 1);
    }

    void priceColorIsPlainGreenWithoutASpread()
    {
        const QColor green = Theme().property("green").value<QColor>();
        QCOMPARE(priceColor(1.80, std::nullopt), green);
        // With minimum equal to maximum the price has no position within the range, as the span to
        // divide by is zero, so the plain green is used just as when there are no statistics.
        QCOMPARE(priceColor(1.80, PriceStats{.min = 1.8, .max = 1.8, .average = 1.8, .count = 4}),
                 green);
        // A reversed range counts as no spread too: the hue is absent, not negative or clamped.
        QCOMPARE(priceHue(1.80, PriceStats{.min = 1.9, .max = 1.8, .average = 1.85, .count = 2}),
                 std::nullopt);
    }

    void themePriceColorReadsStatsFromQml()
    {
        const Theme theme;
        const PriceStats stats{.min = 1.0, .max = 2.0, .average = 1.5, .count = 2};
        // 2.0 is the maximum, so the expected colour is red. Had the statistics been lost on the
        // way through QVariant, the green fallback would come back and the comparison would fail.
        QCOMPARE(theme.priceColor(2.0, QVariant::fromValue(stats)), priceColor(2.0, stats));
        QCOMPARE(theme.priceColor(2.0, QVariant()), priceColor(2.0, std::nullopt));
    }

    // The neutrals follow the desktop's scheme as it switches; the hues of the colour rules stay.
    void themeFollowsTheDesktopScheme()
    {
        const Theme theme;
        // Kept to restore the scheme below. The last checks expect a light theme again, so the
        // test relies on starting with a light palette.
        const QPalette light = QGuiApplication::palette();
        const QColor green = theme.property("green").value<QColor>();
        QSignalSpy changed(&theme, &Theme::schemeChanged);

        QGuiApplication::setPalette(darkSchemePalette());
        // Read straight after the palette is set, with no event loop turn in between: the theme
        // must signal within that call, and only once.
        QCOMPARE(changed.count(), 1);
        QVERIFY(theme.dark());
        QCOMPARE(theme.primary(), QColor(Qt::white));
        // Lightness runs from 0 to 255, so the card must lie in the darkest quarter.
        QVERIFY(theme.card().lightness() < 64);
        QCOMPARE(theme.property("green").value<QColor>(), green);

        QGuiApplication::setPalette(light);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!theme.dark());
        QCOMPARE(theme.primary(), QColor(Qt::black));
        QCOMPARE(theme.card(), QColor(Qt::white));
    }

    void serviceIconFollowsTheRulesInOrder_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("lavage") << "Lavage automatique"
                                << "drop";
        QTest::newRow("laverie") << "Laverie"
                                 << "drop";
        QTest::newRow("bar") << "Bar"
                             << "fork.knife";
        QTest::newRow("gonflage") << "Station de gonflage"
                                  << "tirepressure";
        QTest::newRow("poids lourds") << "Piste poids lourds"
                                      << "truck.box";
        QTest::newRow("24/24") << "Automate CB 24/24"
                               << "creditcard";
        QTest::newRow("colis") << "Relais colis"
                               << "shippingbox";
        // checkmark.circle is the answer when no rule matches, so the rows that expect it show
        // that a rule did not apply.
        QTest::newRow("no rule") << "Vente de fioul domestique"
                                 << "checkmark.circle";
        QTest::newRow("accent kept") << "Borne électrique"
                                     << "bolt.car";
        // Accents count in the match: the same words without them miss the rule and get the
        // fallback. Case does not count, even for accented letters, as the next row shows.
        QTest::newRow("accent missing") << "Borne electrique"
                                        << "checkmark.circle";
        QTest::newRow("upper-case accent") << "BORNE ÉLECTRIQUE"
                                           << "bolt.car";
        // The name contains words of two rules; the earlier one wins, so reordering the rules can
        // change icons without any rule being edited.
        QTest::newRow("boutique before lavage") << "Boutique et lavage"
                                                << "bag";
        QTest::newRow("gaz") << "Vente de gaz domestique (Butane, Propane)"
                             << "flame";
        QTest::newRow("location before réparation") << "Location de véhicule"
                                                    << "car.2";
        QTest::newRow("bébé") << "Espace bébé"
                              << "figure.and.child.holdinghands";
        QTest::newRow("empty") << ""
                               << "checkmark.circle";
    }
    void serviceIconFollowsTheRulesInOrder()
    {
        QFETCH(QString, service);
        QFETCH(QString, symbol);
        QCOMPARE(serviceIcon(service), symbol);
    }

    // Every symbol name the screens draw, the services' included; a name missing from the
    // icon table, a code point the bundled font cannot draw, or a theme icon Breeze does not
    // have, fails here.
    void everySymbolHasAGlyph()
    {
        const Icons icons;  // loads the font, picks the icon theme
        const QRawFont font(QString::fromLatin1(materialIconsResource), 24);
        QVERIFY(font.isValid());
        // Kept by hand: a symbol newly used by a screen is covered only once it is added here.
        const QStringList symbols{
            // tabs
            "map", "list.bullet", "star", "gearshape",
            // map screen
            "magnifyingglass", "line.3.horizontal.decrease", "arrow.clockwise",
            "exclamationmark.triangle.fill", "fuelpump.slash", "crown.fill",
            // list screen and its rows
            "mappin.and.ellipse", "line.3.horizontal.decrease.circle",
            "line.3.horizontal.decrease.circle.fill", "location", "clock", "road.lanes",
            // station detail
            "square.and.arrow.up", "star.fill", "location.fill", "clock.fill",
            "checkmark.circle.fill", "xmark.circle.fill", "map.fill",
            "arrow.triangle.turn.up.right.circle.fill", "car.fill",
            // filters sheet, settings, favourites, place search
            "checkmark", "building.columns", "curlybraces", "star.slash", "clock.arrow.circlepath",
            // services
            "creditcard", "bag", "tirepressure", "drop", "toilet", "banknote", "bolt.car",
            "fork.knife", "wifi", "shippingbox", "car.2", "wrench.and.screwdriver", "truck.box",
            "bus", "shower", "figure.and.child.holdinghands", "flame", "checkmark.circle"};
        for (const QString& symbol : symbols) {
            const auto codepoint = materialIcon(symbol);
            // A failed check returns from the test, so the code point is only dereferenced below
            // when there is one. The symbol is printed because the loop would not otherwise tell
            // which entry failed.
            QVERIFY2(codepoint.has_value(), qPrintable(symbol));
            // QChar holds one 16-bit unit, so the table's code points have to fit in it.
            QVERIFY2(font.supportsCharacter(QChar(*codepoint)), qPrintable(symbol));
            const QString themeName = icons.themeName(symbol);
            // An empty theme name passes, which lets a symbol do without a theme icon; a name that
            // is given must exist in the current theme.
            QVERIFY2(themeName.isEmpty() || QIcon::hasThemeIcon(themeName),
                     qPrintable(symbol + QStringLiteral(" → ") + themeName));
        }
        QCOMPARE(materialIcon(u"no.such.symbol"), std::nullopt);
    }
};

}  // namespace daruvel

// This main creates a GUI application, which the palette, font and icon checks need; the guiless
// variant would not do.
QTEST_MAIN(daruvel::SharedComponentsTest)
#include "shared_components_test.moc"
