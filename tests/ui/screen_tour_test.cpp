#include "app_window.hpp"
#include "screen_checks.hpp"
#include "ui/style/theme.hpp"
#include "user_input.hpp"

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>

namespace daruvel {

using namespace testing;
using namespace std::chrono_literals;

namespace {

// The longest texts a station shows: a long address and city, services with long names, and
// every day in two periods.
Station longTextStation()
{
    Station station = freshStation({.id = 1,
                                   .address = "ZONE ARTISANALE DU MOULIN DE LA CHAUSSÉE, ROUTE "
                                              "DÉPARTEMENTALE 137",
                                   .city = "SAINT-GERMAIN-LÈS-ARPAJON-SUR-ORGE-ET-LES-DEUX-ÉGLISES",
                                   .postalCode = "91180",
                                   .gazole = 1.709});
    station.prices.set({FuelType::sp98, 1.989, std::chrono::system_clock::now() - 50h});
    station.temporaryShortages = {FuelType::e85};
    station.services = {"Vente de gaz domestique (Butane, Propane)",
                        "DAB (Distributeur automatique de billets)",
                        "Services réparation / entretien", "Boutique alimentaire"};
    WeekSchedule week;
    for (const char* day :
         {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"})
        week.days.push_back({static_cast<std::int64_t>(week.days.size() + 1),
                             day,
                             false,
                             {{7 * 60 + 30, 12 * 60}, {14 * 60, 19 * 60 + 30}}});
    station.schedule = week;
    return station;
}

std::vector<Station> feed()
{
    return {longTextStation(),
            freshStation({.id = 2,
                         .address = "AIRE DE SERVICE DE LA FORÊT DE FONTAINEBLEAU OUEST, A6",
                         .city = "FONTAINEBLEAU",
                         .postalCode = "77300",
                         .gazole = 1.859,
                         .kmNorth = 3,
                         .is24h = true,
                         .isHighway = true}),
            freshStation({.id = 3,
                         .address = "2 RUE DE LA PAIX",
                         .city = "PARIS",
                         .postalCode = "75002",
                         .gazole = 1.929,
                         .kmNorth = -2})};
}

struct Screen {
    const char* name;
    std::function<bool(AppWindow&)> show;
};

// One of the sheets of that name (a wide window shows two screens that each have one).
bool opened(AppWindow& app, const char* sheet)
{
    const auto found = app.window()->findChildren<QObject*>(QString::fromLatin1(sheet));
    return QTest::qWaitFor([&found] {
        return std::ranges::any_of(found,
                                   [](QObject* one) { return one->property("opened").toBool(); });
    });
}

bool tapItem(AppWindow& app, const char* name)
{
    return tap(app.window(), waitForVisibleItem(app.window(), QString::fromLatin1(name)));
}

bool showDetail(AppWindow& app, bool large)
{
    if (!app.showTab(QStringLiteral("Carte"))) return false;
    app.app().screens().map()->select(1, large);
    // A wide window shows the detail as a column beside the map, at the window's height.
    if (app.window()->property("wideScreen").toBool())
        return waitForVisibleItem(app.window(), QStringLiteral("detailColumn")) != nullptr;
    QObject* sheet = app.window()->findChild<QObject*>(QStringLiteral("detailSheet"));
    // Opened, then grown to its height.
    return opened(app, "detailSheet") && QTest::qWaitFor([&] {
               const double height = app.window()->height() * (large ? 0.94 : 0.5);
               return std::abs(sheet->property("height").toDouble() - height) < 1;
           });
}

// Every screen and sheet, as a user reaches it. A new screen is covered by adding it here.
const std::vector<Screen>& everyScreen()
{
    static const std::vector<Screen> screens{
        {"map", [](AppWindow& app) { return app.showTab(QStringLiteral("Carte")); }},
        {"list", [](AppWindow& app) { return app.showTab(QStringLiteral("Liste")); }},
        {"favorites",
         [](AppWindow& app) {
             if (!app.showTab(QStringLiteral("Favoris"))) return false;
             // The pointer over the first row shows its remove button.
             QQuickItem* price = waitForVisibleItem(app.window(), QStringLiteral("price"));
             if (!price || !waitForFrame(app.window())) return false;
             QTest::mouseMove(app.window(), scenePoint(price).toPoint());
             return waitForVisibleItem(app.window(), QStringLiteral("removeButton")) != nullptr;
         }},
        {"settings", [](AppWindow& app) { return app.showTab(QStringLiteral("Réglages")); }},
        {"filters",
         [](AppWindow& app) {
             return app.showTab(QStringLiteral("Carte")) && tapItem(app, "filtersButton") &&
                    opened(app, "filtersSheet");
         }},
        {"place search",
         [](AppWindow& app) {
             return app.showTab(QStringLiteral("Carte")) && tapItem(app, "searchField") &&
                    opened(app, "placeSearchSheet");
         }},
        {"trip",
         [](AppWindow& app) {
             // A computed trip: its map, the straight-line notice and the ranked rows.
             RouteScreenModel& trip = app.app().route();
             trip.choosePlace(RouteScreenModel::Departure, QGeoCoordinate(48.80, 2.35),
                              QStringLiteral("Saint-Germain-lès-Arpajon"));
             trip.choosePlace(RouteScreenModel::Arrival, QGeoCoordinate(48.40, 2.70),
                              QStringLiteral("Fontainebleau"));
             trip.compute();
             return app.showTab(QStringLiteral("Trajet")) &&
                    QTest::qWaitFor([&trip] { return trip.rows()->rowCount() > 0; }) &&
                    waitForVisibleItem(app.window(), QStringLiteral("routeMap")) != nullptr;
         }},
        {"detail at medium height", [](AppWindow& app) { return showDetail(app, false); }},
        {"detail at large height", [](AppWindow& app) { return showDetail(app, true); }},
    };
    return screens;
}

}  // namespace

// Every screen and sheet over stations with the longest texts, at phone and desktop sizes.
class ScreenTourTest : public QObject {
    Q_OBJECT

    AppWindow app_{feed()};

    void addScreens()
    {
        QTest::addColumn<int>("screen");
        for (std::size_t i = 0; i < everyScreen().size(); ++i)
            QTest::newRow(everyScreen()[i].name) << static_cast<int>(i);
    }

    void show(int screen)
    {
        pressKey(app_.window(), Qt::Key_Escape);
        QVERIFY(waitForPopupsClosed(app_.window()));
        QVERIFY(everyScreen()[static_cast<std::size_t>(screen)].show(app_));
        // Laid out, then laid out again after what sized itself from the first pass.
        QVERIFY(waitForFrame(app_.window()) && waitForFrame(app_.window()));
    }

    const QPalette lightPalette_ = QGuiApplication::palette();

    // As a desktop switching its colour scheme does; true once the window has followed.
    [[nodiscard]] bool useScheme(bool dark)
    {
        QGuiApplication::setPalette(dark ? darkSchemePalette() : lightPalette_);
        return QTest::qWaitFor([&] { return (app_.window()->color().lightness() < 128) == dark; });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app_.started());
        app_.app().store().setConsumption(12.5);
        for (std::int64_t id : {1, 2}) app_.app().favorites().toggle(id);
    }

    // No two texts overlap, none runs past its card or the window unless it is elided.
    // Phones, a tablet upright and a desktop window, in the light and the dark scheme.
    void textsFitEveryScreen_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("screen");
        for (const QSize size :
             {QSize(360, 640), QSize(390, 844), QSize(800, 1280), QSize(1280, 800)}) {
            for (const bool dark : {false, true}) {
                for (std::size_t i = 0; i < everyScreen().size(); ++i) {
                    const QString row = QStringLiteral("%1x%2 %3 %4")
                                            .arg(size.width())
                                            .arg(size.height())
                                            .arg(dark ? u"dark" : u"light")
                                            .arg(QString::fromLatin1(everyScreen()[i].name));
                    QTest::newRow(qPrintable(row)) << size << dark << static_cast<int>(i);
                }
            }
        }
    }
    void textsFitEveryScreen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QFETCH(int, screen);
        QVERIFY(useScheme(dark));
        QVERIFY(app_.resize(size));
        show(screen);
        const QStringList faults = layoutFaults(shownLayer(app_.window()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // What a screen reader announces: every control by a name and a role, pressable ones
    // with a press action.
    void everyControlIsNamed_data() { addScreens(); }
    void everyControlIsNamed()
    {
        QFETCH(int, screen);
        QVERIFY(app_.resize({390, 844}));
        show(screen);
        // As when a screen reader starts: the controls shown take their accessible names.
        QAccessible::setActive(true);
        const QStringList faults = accessibilityFaults(shownLayer(app_.window()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::ScreenTourTest)
#include "screen_tour_test.moc"
