#include "alerts/alert_database.hpp"
#include "app_window.hpp"
#include "emulator/dataset.hpp"
#include "emulator/feed_emulator.hpp"
#include "screen_checks.hpp"
#include "ui/style/controls_style.hpp"
#include "ui/style/theme.hpp"
#include "user_input.hpp"

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickStyle>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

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
    std::vector<DaySchedule> week;
    for (const char* day :
         {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"})
        week.push_back({static_cast<std::int64_t>(week.size() + 1),
                        day,
                        false,
                        {{7 * 60 + 30, 12 * 60}, {14 * 60, 19 * 60 + 30}}});
    station.schedule = WeekSchedule(std::move(week));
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
        {"alert form",
         [](AppWindow& app) {
             if (!showDetail(app, true)) return false;
             QQuickItem* create = waitForVisibleItem(app.window(), QStringLiteral("createAlertButton"));
             // Once the sheet or column has come to rest.
             QPointF at;
             const bool rested = create && QTest::qWaitFor([&] {
                 const QPointF before = std::exchange(at, scenePoint(create));
                 return waitForFrame(app.window()) && at == before;
             });
             // The form of the column beside the screens is no child of the window: found by
             // what it draws.
             return rested && tap(app.window(), create) &&
                    waitForVisibleItem(app.window(), QStringLiteral("alertPriceField"));
         }},
        {"alerts in favorites",
         [](AppWindow& app) {
             if (!app.showTab(QStringLiteral("Favoris"))) return false;
             QQuickItem* alert = findItem(app.window(), QStringLiteral("alertRow"));
             return alert && scrollIntoView(app.window(), alert);
         }},
    };
    return screens;
}

}  // namespace

// Every screen and sheet over stations with the longest texts, at phone and desktop sizes.
class ScreenTourTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataDirectory_;
    // The maps draw the emulator's tiles, as the demo does: the tour sees them under its checks.
    std::unique_ptr<FeedEmulator> tiles_ =
        FeedEmulator::start(std::make_shared<const Dataset>(Dataset::fromJson("[]").value()))
            .value();
    AppWindow app_{feed(), {390, 844}, [this](DaruvelApp::Services& services) {
                       services.dataDirectory = dataDirectory_.path().toStdString();
                       services.tileServer = tiles_->tileUrlTemplate();
                   }};

    void addScreens()
    {
        QTest::addColumn<int>("screen");
        for (std::size_t i = 0; i < everyScreen().size(); ++i)
            QTest::newRow(everyScreen()[i].name) << static_cast<int>(i);
    }

    void show(int screen)
    {
        // Esc closes the topmost sheet, detail column or alert form; the form sits on one of
        // the other two, which the next Esc closes.
        const auto formShown = [this] {
            const auto forms = app_.window()->findChildren<QObject*>(QStringLiteral("alertForm"));
            return findVisibleItem(app_.window(), QStringLiteral("alertPriceField")) != nullptr ||
                   std::ranges::any_of(forms, [](QObject* one) {
                       return one->property("visible").toBool();
                   });
        };
        const bool form = formShown();
        pressKey(app_.window(), Qt::Key_Escape);
        if (form) {
            QVERIFY(QTest::qWaitFor([&] { return !formShown(); }));
            pressKey(app_.window(), Qt::Key_Escape);
        }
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
        // A fired alert, one with the longest title, one not yet checked.
        {
            AlertDatabase alerts(dataDirectory_.path().toStdString());
            Alert fired = alerts.add(StationPriceRule{1, FuelType::gazole, 1.729});
            fired.state = {true, std::chrono::system_clock::now() - 2h,
                           AlertFiring{std::chrono::system_clock::now() - 2h, 1, 1.709}};
            alerts.saveStates(std::vector{fired});
            alerts.add(AreaPriceRule{{48.58, 2.25}, 25, "Saint-Germain-lès-Arpajon-sur-Orge",
                                     FuelType::e10, 1.799});
            alerts.add(RestockRule{1, FuelType::e85});
        }
        app_.app().alerts().reload();
    }

    // The desktop's controls style draws windows that open wider than a phone's.
    static bool styleApplies(QSize size)
    {
        return QQuickStyle::name() != QLatin1String(desktopControlsStyle) ||
               size.width() >= phoneWindowWidth;
    }

    // A window of the size a screen reader is checked at: a phone's, or for the desktop's
    // controls a desktop's.
    static QSize namingSize()
    {
        return styleApplies(phoneWindowSize) ? phoneWindowSize : desktopWindowSize;
    }

    // Phones, a tablet upright and a desktop window, where the controls' style applies, in the
    // light and the dark scheme; with a row for each screen when `screens` is set.
    static void addWindows(bool screens)
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("screen");
        const std::size_t screenCount = screens ? everyScreen().size() : 1;
        for (const QSize size :
             {QSize(360, 640), QSize(390, 844), QSize(800, 1280), QSize(1280, 800)}) {
            if (!styleApplies(size)) continue;
            for (const bool dark : {false, true}) {
                for (std::size_t i = 0; i < screenCount; ++i) {
                    const QString row =
                        QStringLiteral("%1x%2 %3 %4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(dark ? u"dark" : u"light")
                            .arg(screens ? QString::fromLatin1(everyScreen()[i].name) : QString());
                    QTest::newRow(qPrintable(row.trimmed())) << size << dark << static_cast<int>(i);
                }
            }
        }
    }

    // No two texts overlap, none runs past its card or the window unless it is elided, none
    // breaks a phrase or is set in capitals by its style; in the dark scheme, none is drawn dark.
    void textsFitEveryScreen_data() { addWindows(true); }
    void textsFitEveryScreen()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QFETCH(int, screen);
        QVERIFY(useScheme(dark));
        QVERIFY(app_.resize(size));
        show(screen);
        QStringList faults = layoutFaults(shownLayer(app_.window())) +
                             wordingFaults(shownLayer(app_.window()));
        if (dark) faults += darkTextFaults(shownLayer(app_.window()));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // Réglages and the filters: the labels beside their fields on a tablet or a desktop window,
    // above them on a phone.
    void formsSetTheirLabelsBesideTheFieldsWhenWide_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("beside");
        const auto screen = [](std::string_view name) {
            const auto& screens = everyScreen();
            const auto found = std::find_if(screens.begin(), screens.end(),
                                            [&](const Screen& s) { return s.name == name; });
            return static_cast<int>(found - screens.begin());
        };
        for (const auto& [name, form] :
             {std::pair{"settings", "settingsForm"}, {"filters", "filtersForm"}}) {
            for (const auto& [size, beside] :
                 {std::pair{QSize(360, 640), false}, {QSize(390, 844), false},
                  {QSize(800, 1280), true}, {QSize(1280, 800), true}}) {
                if (!styleApplies(size)) continue;
                QTest::addRow("%s %dx%d", name, size.width(), size.height())
                    << screen(name) << QString::fromLatin1(form) << size << beside;
            }
        }
    }
    void formsSetTheirLabelsBesideTheFieldsWhenWide()
    {
        QFETCH(int, screen);
        QFETCH(QString, form);
        QFETCH(QSize, size);
        QFETCH(bool, beside);
        QVERIFY(app_.resize(size));
        show(screen);
        QQuickItem* layout = findVisibleItem(app_.window(), form);
        QVERIFY(layout != nullptr);
        QCOMPARE(layout->property("wideMode").toBool(), beside);
    }

    // The message's sign, drawn beside its text.
    static bool signShows(const QQuickItem& message)
    {
        const auto items = message.findChildren<QQuickItem*>();
        return std::any_of(items.begin(), items.end(), [](const QQuickItem* item) {
            return qstrcmp(item->metaObject()->className(), "Icon") == 0 && item->isVisible() &&
                   item->width() > 0 && item->height() > 0;
        });
    }

    // A failed load on the map and in the list: the message and its retry fit and are named.
    void failedLoadFitsAndIsNamed_data() { addWindows(false); }
    void failedLoadFitsAndIsNamed()
    {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QVERIFY(useScheme(dark));
        QVERIFY(app_.resize(size));
        app_.setFeed(FeedError::badStatus(503));
        app_.app().store().reload();
        QAccessible::setActive(true);
        for (const auto& [tab, message] :
             {std::pair("Carte", "statusError"), std::pair("Liste", "errorRow")}) {
            pressKey(app_.window(), Qt::Key_Escape);
            QVERIFY(waitForPopupsClosed(app_.window()));
            QVERIFY(app_.showTab(QString::fromUtf8(tab)));
            QQuickItem* retry = waitForVisibleItem(app_.window(), QStringLiteral("retryButton"));
            QVERIFY(retry != nullptr);
            // The message builds its action's button a moment after it shows.
            QTRY_VERIFY(QAccessible::queryAccessibleInterface(retry) != nullptr);
            QVERIFY(waitForFrame(app_.window()) && waitForFrame(app_.window()));
            QVERIFY2(signShows(*waitForVisibleItem(app_.window(), QString::fromLatin1(message))),
                     tab);
            QStringList faults = layoutFaults(shownLayer(app_.window())) +
                                 accessibilityFaults(shownLayer(app_.window()));
            if (dark) faults += darkTextFaults(shownLayer(app_.window()));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
        }
        app_.setFeed(feed());
        app_.app().store().reload();
        QTRY_VERIFY(!app_.app().store().isLoading() && !app_.app().store().hasErrorMessage());
        QTRY_VERIFY(!findVisibleItem(app_.window(), QStringLiteral("retryButton")));
    }

    // A keyboard alone reaches every control, in the order a user reads them, and sees where
    // it is; at a phone's size and a desktop's.
    void tabReachesEveryControl_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QSize>("size");
        for (const QSize size : {phoneWindowSize, desktopWindowSize}) {
            if (!styleApplies(size)) continue;
            for (std::size_t i = 0; i < everyScreen().size(); ++i) {
                QTest::addRow("%dx%d %s", size.width(), size.height(), everyScreen()[i].name)
                    << static_cast<int>(i) << size;
            }
        }
    }
    void tabReachesEveryControl()
    {
        QFETCH(int, screen);
        QFETCH(QSize, size);
        QVERIFY(useScheme(false));
        QVERIFY(app_.resize(size));
        show(screen);
        const QStringList faults = tabWalkFaults(app_.window());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }

    // What a screen reader announces: every control by a name and a role, pressable ones
    // with a press action.
    void everyControlIsNamed_data() { addScreens(); }
    void everyControlIsNamed()
    {
        QFETCH(int, screen);
        QVERIFY(app_.resize(namingSize()));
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
