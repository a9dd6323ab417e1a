/*
 * Runs the route screen's model through whole computations and checks the texts, rows, markers and
 * path it then shows. Each test builds its own fixture of store, settings, location and model,
 * while one demo feed, opened on first use, is shared between them. A test chooses the ends of the
 * trip, computes, waits for loading to end and only then reads the model. Where the outcome must
 * be controlled, a fetch written in the test replaces the demo feed, to fail on demand or to count
 * its calls.
 */
#include "emulator/feed_source.hpp"
#include "location/fixed_position_provider.hpp"
#include "location/location_manager.hpp"
#include "settings/settings_keys.hpp"
#include "ui/route/route_screen_model.hpp"
#include "ui_fixture.hpp"

#include <QSignalSpy>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace daruvel {

using namespace testing;

namespace {

const QGeoCoordinate lyon(45.7640, 4.8357);

// The screen model over the demo feed, the device fixed in Paris.
struct RouteScreen {
    // The two empty forms of routingUrl differ: nullopt leaves the choice to the saved setting,
    // while an empty string overrides that setting with no service at all. Without a fetch of its
    // own, a test gets the demo feed's.
    explicit RouteScreen(std::optional<std::string> routingUrl,
                         std::optional<RouteScreenModel::Fetch> fetch = std::nullopt)
        : model(ui.store(), location, ui.settingsFile(),
                fetch ? *fetch : RouteScreenModel::fetchFrom(demo().api(), std::chrono::seconds(20)),
                std::move(routingUrl))
    {
    }

    // The demo feed, in process for the whole test.
    static const FeedSource& demo()
    {
        // Opened by the first call and kept until the program ends, so it outlives each screen
        // whose fetch uses its api.
        static const FeedSource source = FeedSource::open(true, std::nullopt).value();
        return source;
    }

    // True means that loading ended, not that a trip was found: a failed fetch or a refused trip
    // returns true as well, so callers check error() next.
    [[nodiscard]] bool computed()
    {
        model.compute();
        // The wait keeps the event loop turning, for up to 30 seconds. A computation that ends
        // without loading anything passes at once.
        return QTest::qWaitFor([this] { return !model.loading(); }, 30000);
    }

    // The order of these members matters: the model is built from the store, the settings file and
    // the location, so it must come last, and it is then destroyed first.
    UiFixture ui;
    // The position is not known from the start: it comes only after a request, which lets a test
    // compute before it has arrived.
    LocationManager location{std::make_unique<FixedPositionProvider>(paris)};
    RouteScreenModel model;
};

}  // namespace

// Qt Test calls each private slot as a test, initTestCase first, and a slot ending in _data feeds
// rows to the test of the same name.
class RouteScreenTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here stops the whole run. Later tests rely on this URL: one dereferences it, and
    // for another an empty one would silently mean the saved setting.
    void initTestCase() { QVERIFY(RouteScreen::demo().demoRoutingUrl()); }

    // From the device's position to a chosen place: the road route, then the corridor's
    // stations cheapest real cost first, each row saying where it stands, its detour and what
    // the detour costs, a marker for each, the cheapest crowned.
    void ranksTheStationsAlongTheRoad()
    {
        RouteScreen screen(RouteScreen::demo().demoRoutingUrl());
        screen.location.request();
        QVERIFY(QTest::qWaitFor([&] { return screen.location.location().has_value(); }));
        // No departure was chosen: the device's position is the default, so only the arrival is
        // still missing.
        QCOMPARE(screen.model.departureText(), QStringLiteral("Ma position"));
        QVERIFY(!screen.model.canCompute());
        screen.model.choosePlace(RouteScreenModel::Arrival, lyon, QStringLiteral("Lyon"));
        QVERIFY(screen.model.canCompute());
        QVERIFY(screen.computed());

        QCOMPARE(screen.model.error(), QString());
        QCOMPARE(screen.model.straightLineText(), QString());
        // A straight line has exactly two points, so more than two show that a road route was
        // used.
        QVERIFY(screen.model.path().size() > 2);
        QCOMPARE(screen.model.path().front().value<QGeoCoordinate>(),
                 QGeoCoordinate(paris.latitude, paris.longitude));
        const auto& stops = screen.model.stops();
        QVERIFY(stops.size() > 3);
        QVERIFY(std::ranges::is_sorted(stops, {}, &RouteStop::realCost));
        const std::vector<StationRow> rows = testing::allRows(*screen.model.rows());
        QCOMPARE(rows.size(), stops.size());
        const QRegularExpression place(QStringLiteral("^à \\d+ km du départ$"));
        // Exactly two lines, since the dot does not match a line break. A second line such as
        // "+3,4 km · 0,52 € de trajet" passes, while "+3 km" fails for want of its decimal.
        const QRegularExpression costs(
            QStringLiteral("^Coût réel : .+\n\\+\\d+,\\d km · \\d+,\\d\\d € de trajet$"));
        for (const StationRow& row : rows) {
            QVERIFY2(place.match(row.distanceText).hasMatch(), qPrintable(row.distanceText));
            QVERIFY2(costs.match(row.realCostText).hasMatch(), qPrintable(row.realCostText));
        }
        QCOMPARE(rows.front().stationId, stops.front().station->id);
        QCOMPARE(rows.front().rank, 1);

        const MarkerListModel& markers = *screen.model.markers();
        QVERIFY(markers.rowCount() > 0);
        QVERIFY(std::ranges::any_of(markers.rows(), &MarkerRow::isBest));
        QVERIFY(screen.model.station(rows.front().stationId).canConvert<Station>());
    }

    // Without a road route the straight line stands in, and the screen says why.
    void saysWhenTheRouteIsTheStraightLine_data()
    {
        QTest::addColumn<QString>("routingUrl");
        QTest::addColumn<QString>("said");
        QTest::newRow("no service") << QString() << QStringLiteral(
            "Itinéraire routier indisponible (aucun service d'itinéraire n'est réglé) : trajet "
            "en ligne droite.");
        QTest::newRow("unreachable") << QStringLiteral("http://127.0.0.1:1/navigation/itineraire")
                                     << QStringLiteral(
                                            "Itinéraire routier indisponible (impossible de "
                                            "joindre le service d'itinéraire) : trajet en ligne "
                                            "droite.");
        // Only the start of the message is given, as the reason goes on inside the bracket; the
        // test compares with startsWith for this row's sake.
        QTest::newRow("refused") << QStringLiteral("http://routes.example/navigation/itineraire")
                                 << QStringLiteral("Itinéraire routier indisponible (adresse refusée");
    }
    void saysWhenTheRouteIsTheStraightLine()
    {
        QFETCH(QString, routingUrl);
        QFETCH(QString, said);
        // Even the null string of the first row becomes an empty std::string here, hence an
        // override, so the saved setting never comes into play.
        RouteScreen screen(routingUrl.toStdString());
        screen.model.choosePlace(RouteScreenModel::Departure, QGeoCoordinate(48.8566, 2.3522),
                                 QStringLiteral("Paris"));
        screen.model.choosePlace(RouteScreenModel::Arrival, lyon, QStringLiteral("Lyon"));
        QVERIFY(screen.computed());
        QVERIFY2(screen.model.straightLineText().startsWith(said),
                 qPrintable(screen.model.straightLineText()));
        QCOMPARE(screen.model.path().size(), 2);
        // Stations are still looked for along the straight line.
        QVERIFY(!screen.model.stops().empty());
    }

    // The saved routing service serves when nothing overrides it.
    void asksTheSavedRoutingService()
    {
        RouteScreen screen(std::nullopt);
        // Saved after the model was built, so the test passes only if the model reads the setting
        // later than its construction. The call's result tests false on success.
        QVERIFY(!screen.ui.defaults().setString(SettingsKeys::routingUrl,
                                                *RouteScreen::demo().demoRoutingUrl()));
        screen.model.choosePlace(RouteScreenModel::Departure, QGeoCoordinate(48.8566, 2.3522),
                                 QStringLiteral("Paris"));
        screen.model.choosePlace(RouteScreenModel::Arrival, lyon, QStringLiteral("Lyon"));
        QVERIFY(screen.computed());
        QCOMPARE(screen.model.straightLineText(), QString());
        QVERIFY(screen.model.path().size() > 2);
    }

    // A failed fetch says why and keeps nothing loading; computing again recovers.
    void aFailedFetchIsToldThenRetried()
    {
        // Shared because the lambda is copied into the model: a flag captured by value could not
        // be switched from here. It changes only between two computations.
        auto fails = std::make_shared<bool>(true);
        RouteScreen screen(
            std::string(),
            [fails](const TripRequest& request, std::stop_token) -> Expected<Trip, FeedError> {
                if (*fails) return FeedError::badStatus(503);
                Trip trip;
                trip.planned.route = straightRoute(request.from, request.to);
                trip.stations = {pricedStation(1, 47.5, 3.5, 1.759)};
                return trip;
            });
        screen.model.choosePlace(RouteScreenModel::Departure, QGeoCoordinate(48.8566, 2.3522),
                                 QStringLiteral("Paris"));
        screen.model.choosePlace(RouteScreenModel::Arrival, lyon, QStringLiteral("Lyon"));
        QVERIFY(screen.computed());
        QVERIFY(!screen.model.error().isEmpty());
        QCOMPARE(screen.model.computeText(), QStringLiteral("Réessayer"));
        QCOMPARE(screen.model.rows()->rowCount(), 0);

        *fails = false;
        // The ends chosen before the failure are still in place, so computing again is enough.
        QVERIFY(screen.computed());
        QCOMPARE(screen.model.error(), QString());
        QCOMPARE(screen.model.computeText(), QStringLiteral("Calculer le trajet"));
        QCOMPARE(screen.model.rows()->rowCount(), 1);
    }

    // Two ends at one place make no trip: said as soon as both are known, the device's
    // position once computed, and nothing is fetched.
    void theSamePlaceAtBothEndsIsSaid()
    {
        auto fetched = std::make_shared<int>(0);
        RouteScreen screen(std::string(), [fetched](const TripRequest& request, std::stop_token)
                                              -> Expected<Trip, FeedError> {
            // The trip returned is a valid one, so an unwanted fetch would show in the count
            // rather than as an error.
            ++*fetched;
            Trip trip;
            trip.planned.route = straightRoute(request.from, request.to);
            return trip;
        });
        const QString said =
            QStringLiteral("Départ et arrivée identiques : choisissez deux lieux différents.");
        const QGeoCoordinate parisCentre(paris.latitude, paris.longitude);
        screen.model.choosePlace(RouteScreenModel::Departure, parisCentre, QStringLiteral("Paris"));
        // 50 m due north, about 0.00045 degrees of latitude: the coordinates differ, yet the ends
        // must count as one place.
        screen.model.choosePlace(RouteScreenModel::Arrival, parisCentre.atDistanceAndAzimuth(50, 0),
                                 QStringLiteral("Paris 1er"));
        QCOMPARE(screen.model.error(), said);
        QVERIFY(!screen.model.canCompute());
        QCOMPARE(screen.model.computeText(), QStringLiteral("Calculer le trajet"));

        // The message goes, since the device's position is not compared until the trip is
        // computed. Nothing here calls request(): the choice itself must bring the position.
        screen.model.chooseMyPosition(RouteScreenModel::Departure);
        QCOMPARE(screen.model.error(), QString());
        QVERIFY(QTest::qWaitFor([&] { return screen.location.location().has_value(); }));
        screen.model.choosePlace(RouteScreenModel::Arrival, parisCentre, QStringLiteral("Paris"));
        QVERIFY(screen.computed());
        QCOMPARE(screen.model.error(), said);
        QCOMPARE(*fetched, 0);
        QCOMPARE(screen.model.rows()->rowCount(), 0);
    }

    // Places typed from outside that match nothing are named, each with its end.
    void placesNotFoundAreNamed()
    {
        RouteScreen screen{std::string()};
        screen.model.placesNotFound({{RouteScreenModel::Departure, QStringLiteral("Xyz")},
                                     {RouteScreenModel::Arrival, QStringLiteral("Nulle-part")}});
        QCOMPARE(screen.model.error(),
                 QStringLiteral("Départ introuvable : « Xyz ». Arrivée introuvable : « Nulle-part »."));
        // The departure no longer falls back to the device's position, which would start the trip
        // somewhere other than the place typed.
        QCOMPARE(screen.model.departureText(), QStringLiteral("Choisir un lieu"));
        QVERIFY(!screen.model.canCompute());
    }

    // "Ma position" with no position known yet: the screen asks for it and says so.
    void myPositionUnknownIsTold()
    {
        RouteScreen screen{std::string()};
        screen.model.choosePlace(RouteScreenModel::Arrival, lyon, QStringLiteral("Lyon"));
        QVERIFY(screen.computed());
        QVERIFY(screen.model.error().startsWith(QStringLiteral("Position indisponible.")));
        // The position asked for has come: computing again takes it.
        QVERIFY(QTest::qWaitFor([&] { return screen.location.location().has_value(); }));
        QVERIFY(screen.computed());
        QCOMPARE(screen.model.error(), QString());
        QVERIFY(!screen.model.path().isEmpty());
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::RouteScreenTest)
#include "route_screen_test.moc"
