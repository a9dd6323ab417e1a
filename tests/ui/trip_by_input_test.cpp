#include "app_window.hpp"
#include "model/french_format.hpp"
#include "ui/shell/startup_sheet.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QtTest>
#include <algorithm>
#include <utility>

namespace daruvel {

using namespace testing;

namespace {

const Coordinate lyon{45.7640, 4.8357};

// A fresh station at that share of the straight line from Paris to Lyon.
Station onTheWay(std::int64_t id, double share, double gazole)
{
    Station station = freshStation({.id = id,
                                    .address = "ROUTE NATIONALE " + std::to_string(id),
                                    .city = "SUR LA ROUTE",
                                    .postalCode = "89000",
                                    .gazole = gazole});
    station.latitude = paris.latitude + (lyon.latitude - paris.latitude) * share;
    station.longitude = paris.longitude + (lyon.longitude - paris.longitude) * share;
    return station;
}

// One station by the device in Paris, which the map's search holds, then a dozen along the road
// to Lyon, the cheapest at its end.
std::vector<Station> feed()
{
    std::vector<Station> stations{freshStation({.id = 1,
                                                .address = "1 RUE DE LA PAIX",
                                                .city = "PARIS",
                                                .postalCode = "75002",
                                                .gazole = 1.80})};
    for (int i = 2; i <= 12; ++i) stations.push_back(onTheWay(i, i / 13.0, 1.75 + 0.01 * i));
    stations.push_back(onTheWay(13, 1, 1.60));
    return stations;
}

}  // namespace

// "Sur mon trajet" as a user meets it, on a phone and a desktop window: the ends chosen in the
// place search, the trip computed, a row's detail, and what the screen says when the ends
// change or cannot make a trip.
class TripByInputTest : public QObject {
    Q_OBJECT

    AppWindow app_{feed()};

    QQuickWindow* window() { return app_.window(); }
    RouteScreenModel& trip() { return app_.app().route(); }
    QQuickItem* item(const QString& name) { return waitForVisibleItem(window(), name); }

    // Taps the end's field, types the place and picks it.
    void choose(const char* field, const char* typed, const char* place)
    {
        QVERIFY(tap(window(), item(QString::fromLatin1(field))));
        QVERIFY(tap(window(), item(QStringLiteral("placeField"))));
        typeText(window(), QString::fromLatin1(typed));
        QVERIFY(tap(window(), waitForVisibleItem(window(), "title", QString::fromLatin1(place))));
        QVERIFY(waitForPopupsClosed(window()));
    }

    // From Paris to Lyon, computed with its button; the form unfolded first when folded.
    void computeParisToLyon()
    {
        if (QQuickItem* folded = findVisibleItem(window(), QStringLiteral("foldedForm")))
            QVERIFY(tap(window(), folded));
        choose("departureField", "paris", "Paris");
        choose("arrivalField", "lyon", "Lyon");
        QVERIFY(tap(window(), item(QStringLiteral("computeButton"))));
        QTRY_VERIFY(!trip().loading() && trip().rows()->rowCount() > 0);
    }

    // The row of that station as the trip's list made it.
    StationRow rowOf(std::int64_t stationId)
    {
        const auto rows = allRows(*trip().rows());
        const auto found = std::ranges::find(rows, stationId, &StationRow::stationId);
        return found == rows.end() ? StationRow{} : *found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(app_.started());
        QVERIFY(app_.showTab(QStringLiteral("Trajet")));
    }

    void cleanup()
    {
        pressKey(window(), Qt::Key_Escape);
        QVERIFY(waitForPopupsClosed(window()));
        QVERIFY(app_.resize({390, 844}));
    }

    // A row's detail says what the row says (where on the road, the detour, the real cost with
    // it, the gap to the trip's average), not the map search's figures; its marker stands out
    // on the trip's map while it is open.
    void aRowOpensTheDetailWithTheTripsFigures()
    {
        computeParisToLyon();
        const StationRow row = rowOf(13);
        QCOMPARE(row.rank, 1);
        const QStringList costs = row.realCostText.split(QLatin1Char('\n'));
        QCOMPARE(costs.size(), 2);

        QQuickItem* address = waitForVisibleText(window(), QStringLiteral("Route Nationale 13"));
        QVERIFY(tap(window(), address));
        QVERIFY(item(QStringLiteral("badge_") + row.distanceText) != nullptr);
        QVERIFY(row.distanceText.startsWith(QStringLiteral("à 39")));
        QQuickItem* delta = item(QStringLiteral("deltaText"));
        QVERIFY(delta != nullptr);
        QCOMPARE(delta->property("text").toString(), row.deltaText + QStringLiteral(" vs\u00A0moy."));
        // The real cost with the detour, and the detour, in the rows of the price section.
        for (const auto& [name, shown] :
             {std::pair{"realCostRow", costs[0].mid(QStringLiteral("Coût réel : ").size())},
              std::pair{"wayRow", costs[1]}}) {
            QQuickItem* costRow = findItem(window(), QString::fromLatin1(name));
            QVERIFY2(costRow != nullptr, name);
            QCOMPARE(costRow->findChild<QQuickItem*>(QStringLiteral("rowValue"))
                         ->property("text")
                         .toString(),
                     shown);
        }
        // The search around Paris measures it otherwise.
        const auto searchCost = app_.app().store().realCost(feed().back());
        QVERIFY(searchCost.has_value());
        QVERIFY(QString::fromStdString(formatEuros(*searchCost)) !=
                costs[0].mid(QStringLiteral("Coût réel : ").size()));

        QQuickItem* marker = findItem(window(), QStringLiteral("marker_13"));
        QVERIFY(marker && marker->property("isSelected").toBool());
        pressKey(window(), Qt::Key_Escape);
        QVERIFY(waitForPopupsClosed(window()));
        QTRY_VERIFY(!marker->property("isSelected").toBool());
    }

    // Once computed on a phone, the form folds into one line that unfolds it; the map shows
    // both ends and the header the number of stations. On a desktop the map takes the width
    // beside the list.
    void theTripTakesTheRoomItHas()
    {
        computeParisToLyon();
        QVERIFY(item(QStringLiteral("foldedForm")) != nullptr);
        QVERIFY(!findVisibleItem(window(), QStringLiteral("departureField")));
        QVERIFY(waitForVisibleText(window(), QStringLiteral("Paris → Lyon")) != nullptr);
        QVERIFY(waitForVisibleText(window(), QStringLiteral("13 stations")) != nullptr);
        QVERIFY(item(QStringLiteral("departurePin")) != nullptr);
        QVERIFY(item(QStringLiteral("arrivalPin")) != nullptr);
        QVERIFY(tap(window(), item(QStringLiteral("foldedForm"))));
        QVERIFY(item(QStringLiteral("departureField")) != nullptr);

        QVERIFY(app_.resize({1280, 800}));
        QQuickItem* map = item(QStringLiteral("routeMap"));
        QQuickItem* list = item(QStringLiteral("routeList"));
        QVERIFY(map && list);
        QTRY_VERIFY(sceneRect(map).left() >= sceneRect(list).right());
        QCOMPARE(sceneRect(map).right(), 1280.0);
        QVERIFY(sceneRect(map).width() > sceneRect(list).width());
        QVERIFY(sceneRect(map).height() > 600);
        // Beside the list, the form stays open.
        QVERIFY(item(QStringLiteral("departureField")) != nullptr);
    }

    // A new end drops the trip of the old ones; a new trip shows its list from the top.
    void aTripIsNeverStale()
    {
        computeParisToLyon();
        QQuickItem* list = item(QStringLiteral("routeList"));
        QVERIFY(list != nullptr);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_VERIFY(list->property("contentY").toDouble() >
                    list->property("originY").toDouble() + 100);
        QVERIFY(tap(window(), item(QStringLiteral("foldedForm"))));
        QVERIFY(tap(window(), item(QStringLiteral("computeButton"))));
        QTRY_VERIFY(!trip().loading());
        QTRY_COMPARE(list->property("contentY").toDouble(), list->property("originY").toDouble());

        QVERIFY(tap(window(), item(QStringLiteral("foldedForm"))));
        choose("arrivalField", "dijon", "Dijon");
        QCOMPARE(trip().rows()->rowCount(), 0);
        QVERIFY(!findVisibleItem(window(), QStringLiteral("routeSummary")));
        QVERIFY(!findVisibleItem(window(), QStringLiteral("routeMap")));
        QVERIFY(!findVisibleItem(window(), QStringLiteral("marker_13")));
        QCOMPARE(trip().stationCountText(), QString());
    }

    // The same place at both ends is said, with nothing to compute.
    void theSamePlaceAtBothEndsIsSaid()
    {
        if (QQuickItem* folded = findVisibleItem(window(), QStringLiteral("foldedForm")))
            QVERIFY(tap(window(), folded));
        choose("departureField", "paris", "Paris");
        choose("arrivalField", "paris", "Paris");
        // The message's text is selectable: found by the message's own.
        QVERIFY(waitForVisibleItem(window(), "text",
                                   QStringLiteral("Départ et arrivée identiques : choisissez deux "
                                                  "lieux différents.")) != nullptr);
        QVERIFY(!item(QStringLiteral("computeButton"))->isEnabled());
        QCOMPARE(trip().rows()->rowCount(), 0);
        QVERIFY(!findVisibleItem(window(), QStringLiteral("routeSummary")));
    }

    // A trip asked from outside (--open trip:…) says which place no town matches, on the
    // trip's page, rather than showing it empty.
    void aPlaceFromOutsideThatMatchesNothingIsNamed()
    {
        const auto request = StartupSheetRequest::parse(QStringLiteral("trip:paris;nulle-part"));
        QVERIFY(request);
        StartupSheet sheet(app_.app().startup(), app_.app().store(), *app_.app().screens().map(),
                           app_.app().stationList(), app_.app().stationOpener(), trip(), *request);
        QVERIFY(waitForVisibleItem(window(), "text",
                                   QStringLiteral("Arrivée introuvable : « nulle-part ».")) !=
                nullptr);
        QCOMPARE(trip().departureText(), QStringLiteral("Paris"));
        QCOMPARE(trip().arrivalText(), QStringLiteral("Choisir un lieu"));
        QVERIFY(!item(QStringLiteral("computeButton"))->isEnabled());
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::TripByInputTest)
#include "trip_by_input_test.moc"
