/*
 * Checks the map's logic with no window open, in two ways. Plain functions such as statusBarCase,
 * cameraRegion and priceMarkers are called with hand-made values and their results compared. The
 * screen model is built on a fixture's store, then the store is loaded or filtered, or the model
 * is told what the camera and user did, and its texts, marker rows and signals are read back.
 * Signal spies count announcements, so both a lost signal and a needless one show. The cases share
 * no state: each creates the fixture, model or temporary directory it needs.
 */
#include "ui/map/map_region.hpp"
#include "ui/map/map_screen_model.hpp"
#include "ui/map/map_tile_settings.hpp"
#include "ui/map/marker_clusters.hpp"
#include "ui/map/price_markers.hpp"
#include "ui/shell/startup_sheet.hpp"
#include "ui/map/status_bar_case.hpp"
#include "ui/style/price_color.hpp"
#include "ui_fixture.hpp"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <cmath>
#include <sys/stat.h>

namespace daruvel {

using testing::pricedStation;
using testing::UiFixture;

// Qt Test calls each private slot as a case, in the order declared. A slot whose name ends in
// _data is not a case: it fills the table for the slot of the same name, which then runs once per
// row.
class MapScreenTest : public QObject {
    Q_OBJECT

private slots:
    // The flags are ranked, and after the first row each step turns off the one that won before,
    // so the next in rank has to show.
    void statusBarTakesTheFirstCaseThatApplies()
    {
        // hasSearched, isLoading, hasError, hasStats
        QCOMPARE(statusBarCase(false, false, false, false), StatusBarCase::waitingForPosition);
        // Everything is true at once: a load in progress hides both an old error and old
        // statistics.
        QCOMPARE(statusBarCase(true, true, true, true), StatusBarCase::loading);
        // With loading off, the error wins although statistics are still there.
        QCOMPARE(statusBarCase(true, false, true, true), StatusBarCase::error);
        // A search was made, and nothing is loading, failed or counted: this differs from the
        // first row only in hasSearched.
        QCOMPARE(statusBarCase(true, false, false, false), StatusBarCase::noStation);
        QCOMPARE(statusBarCase(true, false, false, true), StatusBarCase::stats);
    }

    // The radius is latitudeDelta * 111 / 2 kilometres, rounded to a whole number and then held
    // between 2 and 50.
    void searchHereRadiusIsHalfTheHeightFrom2To50_data()
    {
        QTest::addColumn<double>("latitudeDelta");
        QTest::addColumn<double>("radius");
        // 0.05 * 111 / 2 = 2.775, which rounds up to 3.
        QTest::newRow("0.05° → 2.775 km") << 0.05 << 3.0;
        // 1.11 rounds to 1, which is under the floor, so 2 comes out.
        QTest::newRow("0.02° → 1.11 km") << 0.02 << 2.0;
        // Half the height is 111 km, cut to the ceiling of 50.
        QTest::newRow("2° → 111 km") << 2.0 << 50.0;
        // The height is 9 / 111 degrees, so half of it is 4.5 km. Rounding halves to the even
        // number would give 4 instead of 5.
        QTest::newRow("half rounds away from zero") << 2 * 4.5 / 111 << 5.0;
        // Comparisons with NaN are false, so a plain clamp would let it through as a radius; the
        // lower bound is expected instead.
        QTest::newRow("not a number") << std::nan("") << 2.0;
    }
    // Both deltas get the same value, so a row describes the region by its height alone.
    void searchHereRadiusIsHalfTheHeightFrom2To50()
    {
        QFETCH(double, latitudeDelta);
        QFETCH(double, radius);
        QCOMPARE(searchHereRadiusKm({{48, 2}, latitudeDelta, latitudeDelta}), radius);
    }

    // The span in degrees is radius * 2 * 1.1 / 111: for 10 km that is 22 / 111 = 0.198198.
    void cameraSpansTheDiameterPlusTenPercent()
    {
        const MapRegion region = cameraRegion({48.8566, 2.3522}, 10);
        QCOMPARE(region.center, (Coordinate{48.8566, 2.3522}));
        QVERIFY(std::abs(region.latitudeDelta - 0.198198) < 1e-6);
        // The longitude gets the same number of degrees, with no correction for the latitude,
        // although a degree of longitude is shorter there.
        QCOMPARE(region.longitudeDelta, region.latitudeDelta);
    }

    // With a radius of 10 km, the distance from which the button shows lies between the two
    // offsets. Both regions move due north, so longitude plays no part in the distance.
    void searchHereButtonNeedsARestingRegionFarEnoughAndNoLoad()
    {
        const Coordinate center{48.8566, 2.3522};
        // 0.036° of latitude is about 4 003 m; 0.035° about 3 892 m.
        const MapRegion far{{center.latitude + 0.036, center.longitude}, 0.2, 0.2};
        const MapRegion near{{center.latitude + 0.035, center.longitude}, 0.2, 0.2};
        // The one combination that shows the button. Each of the next three lines changes a single
        // condition: the distance, the load in progress, or the absence of a resting region.
        QVERIFY(showsSearchHereButton(far, false, center, 10));
        QVERIFY(!showsSearchHereButton(near, false, center, 10));
        QVERIFY(!showsSearchHereButton(far, true, center, 10));
        QVERIFY(!showsSearchHereButton(std::nullopt, false, center, 10));
    }

    // Stations 1 and 3 tie for the lowest price, so a crown given only to the first cheapest found
    // would fail here.
    void markersCrownEveryCheapestAndColourAgainstTheWholeList()
    {
        std::vector<Station> stations{pricedStation(1, 48, 2, 1.70), pricedStation(2, 48, 2, 1.90),
                                      pricedStation(3, 48, 2, 1.70)};
        // These pointers lead into the vector above, which must not grow while they are in use,
        // since a reallocation would leave them dangling.
        std::vector<const Station*> visible{&stations[0], &stations[1], &stations[2]};
        const PriceStats stats{.min = 1.70, .max = 1.90, .average = 1.77, .count = 3};
        // The last argument is the selected station, here the dearest, which shows that selection
        // and crown are independent of each other.
        const auto markers = priceMarkers(visible, FuelType::gazole, stats, &stations[1]);
        QCOMPARE(markers.size(), std::size_t(3));
        QVERIFY(markers[0].isBest && !markers[1].isBest && markers[2].isBest);
        // The hue runs from 0.36 at the minimum price down to 0 at the maximum. It comes as an
        // optional, which holds a value here because the prices differ.
        QCOMPARE(*priceHue(markers[0].price, stats), 0.36);
        QCOMPARE(*priceHue(markers[1].price, stats), 0.0);
        QVERIFY(!markers[0].isSelected && markers[1].isSelected);
    }

    // When minimum and maximum are equal, a price's place between them would be 0 / 0. The
    // expected colour is the one a price gets with no statistics to compare it with.
    void samePricesAreAllGreenAndAllCrowned()
    {
        std::vector<Station> stations{pricedStation(1, 48, 2, 1.80), pricedStation(2, 48, 2, 1.80)};
        std::vector<const Station*> visible{&stations[0], &stations[1]};
        const PriceStats stats{.min = 1.80, .max = 1.80, .average = 1.80, .count = 2};
        for (const PriceMarker& marker : priceMarkers(visible, FuelType::gazole, stats, nullptr)) {
            QVERIFY(marker.isBest);
            QCOMPARE(marker.color, priceColor(1.80, std::nullopt));
        }
    }

    // 300 listed: 250 markers, while the count and the statistics cover all 300.
    void atMost250MarkersButTheCountCoversAll()
    {
        // Id, latitude and price rise together along the list, so the ids at both ends of the rows
        // tell which stations were kept.
        UiFixture fixture;
        std::vector<Station> stations;
        for (int i = 0; i < 300; ++i)
            stations.push_back(pricedStation(i + 1, 48.8566 + i * 1e-4, 2.3522, 1.50 + i * 0.001));
        // The model is made before the load, so these values have to reach it through the store's
        // changes and not only through its constructor.
        MapScreenModel model(fixture.store());
        QVERIFY(fixture.load(stations));
        QCOMPARE(model.stationCount(), 300);
        QCOMPARE(model.markers()->rowCount(), 250);
        // 1.50 + 299 * 0.001 = 1.799 is the price of station 300, which has no marker: the maximum
        // is taken before the cut to 250.
        QCOMPARE(model.maxText(), QString::fromUtf8("1,799 €"));
        QCOMPARE(model.markers()->rows().front().stationId, 1);
        // The cut drops the end of the list and keeps its order: ids 1 to 250 stay, 251 to 300 go.
        QCOMPARE(model.markers()->rows().back().stationId, 250);
    }

    // Zoomed out over a town, its stations gather into clusters led by their cheapest; the
    // crowned leads those it would cover, never hidden in another's cluster; the count and
    // statistics still cover every station, and a tap on a cluster moves the camera in on its
    // stations.
    void overlappingMarkersClusterAndTheCrownedLeadsItsOwn()
    {
        // Two pairs: inside a pair the stations are at most 0.0004° apart, while the pairs lie
        // about 0.04° of latitude from each other. At zoom 10 each pair merges, but the pairs do
        // not merge together.
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        QVERIFY(fixture.load({pricedStation(1, 48.8600, 2.3500, 1.70),
                              pricedStation(2, 48.8601, 2.3502, 1.80),
                              pricedStation(3, 48.9000, 2.3499, 1.85),
                              pricedStation(4, 48.9002, 2.3503, 1.90)}));
        QCOMPARE(model.markers()->rowCount(), 4);  // until the camera first rests

        // The model clusters for the zoom it is given here, so the rows have to be read again
        // after this call.
        model.zoomRested(10);
        const auto& rows = model.markers()->rows();
        QCOMPARE(rows.size(), std::size_t{2});
        // Station 1, the cheapest of all at 1.70, stands for itself and station 2.
        QCOMPARE(rows[0].stationId, 1);
        QVERIFY(rows[0].isBest);
        QCOMPARE(rows[0].memberCount, 2);
        // Station 3 leads because 1.85 is below 1.90, but it has no crown: that goes to the lowest
        // price of the whole list, not of a cluster.
        QCOMPARE(rows[1].stationId, 3);
        QVERIFY(!rows[1].isBest);
        QCOMPARE(rows[1].memberCount, 2);
        QCOMPARE(rows[1].priceText, QString::fromUtf8("1,850"));
        // The colour is also measured against all four stations. Within its own cluster 1.85 would
        // be the minimum and would look cheap.
        QCOMPARE(rows[1].color,
                 priceColor(1.85, fixture.store().visible().ranked().stats));
        // The higher number is drawn on top, so the crowned cluster covers the other one where
        // they meet.
        QVERIFY(rows[1].stackOrder < rows[0].stackOrder);
        QCOMPARE(model.stationCount(), 4);
        QCOMPARE(model.maxText(), QString::fromUtf8("1,900 €"));

        // The signal carries the new centre, then the latitude span, then the longitude span,
        // which are read below as arguments 0, 1 and 2.
        QSignalSpy recenter(&model, &MapScreenModel::recenterRequested);
        // A cluster is named by the id of the station that leads it.
        model.zoomToCluster(3);
        QCOMPARE(recenter.count(), 1);
        // The centre is the middle of the members' extent: 48.9000 and 48.9002 give 48.9001,
        // 2.3499 and 2.3503 give 2.3501.
        const auto center = recenter.last().at(0).value<QGeoCoordinate>();
        QVERIFY(std::abs(center.latitude() - 48.9001) < 1e-9);
        QVERIFY(std::abs(center.longitude() - 2.3501) < 1e-9);
        // Stations a few metres apart: not closer in than where their markers part.
        QCOMPARE(recenter.last().at(1).toDouble(), 0.002);
        // The members span only 0.0002° by 0.0004°, so both spans are raised to the same minimum
        // of 0.002°.
        QCOMPARE(recenter.last().at(2).toDouble(), 0.002);

        // From this zoom on nothing is grouped, and even stations 0.0001° apart get their own rows
        // back.
        model.zoomRested(maxClusteredZoom);
        QCOMPARE(model.markers()->rowCount(), 4);
    }

    // Follows one model through the states a user sees: no search yet, a search that found
    // nothing, then a search with results.
    void statusFollowsTheStore()
    {
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        // Before the first search (the start-up wait for a position): nothing looked for yet.
        QCOMPARE(model.status(), MapScreenModel::Status::WaitingForPosition);
        // With no place searched, the text is the hint of the search field. hasPlaceName tells the
        // two uses apart.
        QCOMPARE(model.placeText(), QString::fromUtf8("Ville, adresse, code postal…"));
        QVERIFY(!model.hasPlaceName());
        // The default maximum age counts as a filter.
        QCOMPARE(model.filterBadgeCount(), 1);

        // An empty result still counts as a search, so the status leaves WaitingForPosition.
        QVERIFY(fixture.load({}));
        QCOMPARE(model.status(), MapScreenModel::Status::NoStation);
        QVERIFY(fixture.load(
            {pricedStation(1, 48.86, 2.35, 1.70), pricedStation(2, 48.85, 2.34, 1.90)}));
        QCOMPARE(model.status(), MapScreenModel::Status::Stats);
        QCOMPARE(model.minText(), QString::fromUtf8("1,700 €"));
        // (1.70 + 1.90) / 2 = 1.80, written with a decimal comma and three decimals.
        QCOMPARE(model.averageText(), QString::fromUtf8("1,800 €"));
        QCOMPARE(model.placeText(), QStringLiteral("Paris"));
        // The store holds the radius in kilometres, the circle on the map takes metres: 10 becomes
        // 10000.
        QCOMPARE(model.circleRadiusMeters(), 10000.0);
    }

    // A change of the store is announced when it changes something the screen shows: each
    // announcement rebinds every text and flag.
    void announcesOnlyWhatChangesTheScreen()
    {
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        // Loaded before the spy is attached, so the signals of this first search are not counted.
        QVERIFY(fixture.load({pricedStation(1, 48.86, 2.35, 1.70)}));
        QSignalSpy changed(&model, &MapScreenModel::changed);
        StationStore& store = fixture.store();
        store.setTankLiters(store.tankLiters() + 10);  // no text of the map shows the tank
        QCOMPARE(changed.count(), 0);
        // Starting from a copy of the current filters leaves the radius as the only difference.
        StationFilters wider = store.filters();
        wider.radiusKm = 20;
        store.setFilters(wider);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.circleRadiusMeters(), 20000.0);
        QVERIFY(fixture.load({pricedStation(1, 48.86, 2.35, 1.80)}));
        QCOMPARE(model.minText(), QString::fromUtf8("1,800 €"));
        // The spy was not cleared and already holds the radius change, so this load has to add at
        // least two more. It is a lower bound because the exact number of steps in a load is not
        // the rule being checked.
        QVERIFY(changed.count() >= 3);  // loading, the new price, loaded
    }

    // The spy's count is cumulative, so a number that stays the same after a step means that step
    // left the camera alone.
    void recentersWhenTheCentreOrTheRadiusChanges()
    {
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        QSignalSpy recenter(&model, &MapScreenModel::recenterRequested);
        // Showing the screen asks for a camera position even before any search has been made.
        model.screenShown();
        QCOMPARE(recenter.count(), 1);

        QVERIFY(fixture.load({}));
        QCOMPARE(recenter.count(), 2);
        // Recentring again on an identical search would throw away the place the user had moved
        // the map to.
        QVERIFY(fixture.load({}));  // same centre, same radius
        QCOMPARE(recenter.count(), 2);
        // Only the longitude differs from the search before, so comparing latitudes alone would
        // miss the move.
        QVERIFY(fixture.load({}, {.center = {48.8566, 3.0}}));  // due east
        QCOMPARE(recenter.count(), 3);

        StationFilters filters = fixture.store().filters();
        // Another fuel changes which stations show but not the area searched, so the camera stays.
        filters.fuel = FuelType::sp98;
        fixture.store().setFilters(filters);
        QCOMPARE(recenter.count(), 3);
        filters.radiusKm = 20;
        fixture.store().setFilters(filters);
        QCOMPARE(recenter.count(), 4);
        // The new span follows the new radius: 20 * 2.2 / 111, about 0.396°.
        QVERIFY(std::abs(recenter.last().at(1).toDouble() - 20 * 2.2 / 111) < 1e-12);
    }

    // The same region comes to rest twice. The only difference the second time is that the user
    // moved the camera.
    void searchHereSearchesTheRestingRegion()
    {
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        QVERIFY(fixture.load({}));
        // Moved there by the app, as when a column beside the map narrows it: not offered.
        model.cameraRested(QGeoCoordinate(45.76, 4.84), 0.05, 0.07);
        QVERIFY(!model.showsSearchHereButton());
        // This has to come before cameraRested: the model remembers that the user made the move
        // and decides about the button when the camera stops.
        model.cameraMovedByUser();
        model.cameraRested(QGeoCoordinate(45.76, 4.84), 0.05, 0.07);
        QVERIFY(model.showsSearchHereButton());

        model.searchHere();
        QCOMPARE(fixture.store().searchCenter(), (Coordinate{45.76, 4.84}));
        QCOMPARE(fixture.store().searchedPlaceName(), QStringLiteral("Zone de la carte"));
        // The region is 0.05° high, half of which is 2.775 km, rounded to 3. The width of 0.07° is
        // not used.
        QCOMPARE(fixture.store().filters().radiusKm, 3.0);
        QVERIFY(!model.showsSearchHereButton());  // loading
    }

    // Nothing waits for the load here, so the name, the radius and the camera request must all be
    // in place when choosePlace returns.
    void choosingAPlaceSearchesThereAndRecenters()
    {
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        QSignalSpy recenter(&model, &MapScreenModel::recenterRequested);
        model.choosePlace(QGeoCoordinate(47.2184, -1.5536), QStringLiteral("Nantes"));
        QCOMPARE(fixture.store().searchedPlaceName(), QStringLiteral("Nantes"));
        // Choosing a place keeps the radius of the filters, unlike searching the visible region,
        // which derives one from the map.
        QCOMPARE(fixture.store().filters().radiusKm, 10.0);
        QVERIFY(!recenter.isEmpty());
        QCOMPARE(recenter.last().at(0).value<QGeoCoordinate>(), QGeoCoordinate(47.2184, -1.5536));
    }

    // A model reset would make the view rebuild every marker for one tap, so the selection has to
    // arrive as a change to one row.
    void selectionMarksOneMarkerAndKeepsTheRows()
    {
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        QVERIFY(fixture.load(
            {pricedStation(1, 48.86, 2.35, 1.70), pricedStation(2, 48.85, 2.34, 1.90)}));
        // Attached after the load, so both spies see only what the selection does.
        QSignalSpy reset(model.markers(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(model.markers(), &QAbstractItemModel::dataChanged);
        model.select(2);
        QVERIFY(model.hasSelection());
        QVERIFY(model.markers()->rows()[1].isSelected);
        QCOMPARE(reset.count(), 0);
        // Only what the selection changed: the rest of the marker rebinds nothing.
        QCOMPARE(changed.count(), 1);
        // dataChanged carries the first row, the last row and the roles. Both rows are 1, the row
        // of station 2.
        QCOMPARE(changed.last().at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.last().at(1).toModelIndex().row(), 1);
        // The stacking order is listed too because a selected marker is raised above the others.
        QCOMPARE(changed.last().at(2).value<QVector<int>>(),
                 (QVector<int>{MarkerListModel::isSelectedRole, MarkerListModel::stackOrderRole}));
        model.clearSelection();
        QVERIFY(!model.markers()->rows()[1].isSelected);
    }

    // A new search hands its stations to the markers already on the map: the rows change in
    // place, only the difference in count is inserted or removed at the end, and the rows end
    // as a model made afresh would make them.
    void newSearchUpdatesTheMarkersInPlace_data()
    {
        // Number of stations before and after, covering equal, growing and shrinking lists and an
        // empty list on either side.
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("as many") << 3 << 3;
        QTest::newRow("more") << 2 << 4;
        QTest::newRow("fewer") << 4 << 1;
        QTest::newRow("none left") << 3 << 0;
        QTest::newRow("none before") << 0 << 2;
    }
    void newSearchUpdatesTheMarkersInPlace()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        // Makes count stations with consecutive ids, each 0.01° further north and 0.05 dearer than
        // the one before, so no two rows are alike.
        const auto stations = [](std::int64_t firstId, int count) {
            std::vector<Station> result;
            for (int i = 0; i < count; ++i)
                result.push_back(
                    pricedStation(firstId + i, 48.86 + i * 0.01, 2.35, 1.70 + i * 0.05));
            return result;
        };
        UiFixture fixture;
        MapScreenModel model(fixture.store());
        QVERIFY(fixture.load(stations(1, before)));
        // The spies start after the first load, so they record only the step from the old list to
        // the new one.
        QSignalSpy reset(model.markers(), &QAbstractItemModel::modelReset);
        QSignalSpy removed(model.markers(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(model.markers(), &QAbstractItemModel::rowsInserted);
        // Ids start at 100, so no station survives from the first search. Rows matched by station
        // would all be removed and inserted; here they are reused by position.
        QVERIFY(fixture.load(stations(100, after)));

        QCOMPARE(reset.count(), 0);
        // Arguments 1 and 2 of both signals are the first and last row, the last one included.
        // With no signal the result is {-1, -1}, which no real range can equal.
        const auto rangeOf = [](const QSignalSpy& spy) {
            return spy.isEmpty() ? std::pair{-1, -1}
                                 : std::pair{spy.last().at(1).toInt(), spy.last().at(2).toInt()};
        };
        // The difference goes in one signal, not one per row, and equal counts send none.
        QCOMPARE(removed.count() + inserted.count(), before == after ? 0 : 1);
        // From 4 to 1, rows 1 to 3 go; from 3 to 0, rows 0 to 2.
        if (after < before) QCOMPARE(rangeOf(removed), std::pair(after, before - 1));
        // From 2 to 4, rows 2 and 3 are added; from 0 to 2, rows 0 and 1.
        if (after > before) QCOMPARE(rangeOf(inserted), std::pair(before, after - 1));
        // Built from the same store after the load, this model never held the old stations.
        // Comparing whole rows therefore catches any field left over from them.
        MapScreenModel afresh(fixture.store());
        QVERIFY(model.markers()->rows() == afresh.markers()->rows());
    }

    // The longest round distance within the width the bar may take, and the pixels it spans.
    void scaleBarShowsTheLongestRoundDistanceThatFits_data()
    {
        // The lengths tried are 1, 2 or 5 times a power of ten, and each row is named after the
        // case it covers.
        QTest::addColumn<double>("metresAcross");  // east of the left edge, at the equator
        QTest::addColumn<double>("maxWidth");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        // 400 pixels across the map.
        QTest::newRow("1") << 4000.0 << 100.0 << "1,0 km" << 100.0;
        // 10 metres per pixel make 90 pixels 900 m. One kilometre is too long, so 500 m is shown
        // over 50 pixels.
        QTest::newRow("2") << 4000.0 << 90.0 << "500 m" << 50.0;
        // 0.1 metre per pixel makes 60 pixels 6 m, so 5 m fits, over 50 pixels.
        QTest::newRow("5") << 40.0 << 60.0 << "5 m" << 50.0;
        // Both edges are at the same point, which gives no scale to work with: the bar gets no
        // text and no width.
        QTest::newRow("no span") << 0.0 << 90.0 << "" << 0.0;
    }
    void scaleBarShowsTheLongestRoundDistanceThatFits()
    {
        QFETCH(double, metresAcross);
        QFETCH(double, maxWidth);
        QFETCH(QString, text);
        QFETCH(double, width);
        UiFixture fixture;
        const MapScreenModel model(fixture.store());
        // From this point the other edge is placed at azimuth 90, due east, at the distance the
        // row asks for.
        const QGeoCoordinate left(0, 0);
        const ScaleBar bar =
            model.scaleBar(left, left.atDistanceAndAzimuth(metresAcross, 90), 400, maxWidth);
        QCOMPARE(bar.text, text);
        // The distance goes through spherical geometry there and back, so the width is compared
        // with a tolerance. A failure prints the width that came out.
        QVERIFY2(std::abs(bar.width - width) < 1e-6, qPrintable(QString::number(bar.width)));
    }

    // A request is a sheet's name, followed for every sheet but the filters by a colon and its
    // argument: a station id, a text, or two places separated by a semicolon.
    void startupSheetRequests()
    {
        using Sheet = StartupSheetRequest::Sheet;
        // A default-made request means the filters sheet, so this word needs no field set.
        QCOMPARE(StartupSheetRequest::parse("filters"), StartupSheetRequest{});
        QCOMPARE(StartupSheetRequest::parse("detail:44200004"),
                 (StartupSheetRequest{.sheet = Sheet::detail, .stationId = 44200004}));
        // The ending "-large" belongs to the name, before the colon, and sets only the flag.
        QCOMPARE(StartupSheetRequest::parse("detail-large:7"),
                 (StartupSheetRequest{.sheet = Sheet::detail, .stationId = 7, .large = true}));
        QCOMPARE(StartupSheetRequest::parse("places:nan"),
                 (StartupSheetRequest{.sheet = Sheet::places, .text = "nan"}));
        QCOMPARE(StartupSheetRequest::parse("list:rue de la"),
                 (StartupSheetRequest{.sheet = Sheet::list, .text = "rue de la"}));
        QCOMPARE(StartupSheetRequest::parse("pushed:12"),
                 (StartupSheetRequest{.sheet = Sheet::pushedDetail, .stationId = 12}));
        QCOMPARE(StartupSheetRequest::parse("trip:nantes;angers"),
                 (StartupSheetRequest{.sheet = Sheet::trip, .text = "nantes", .arrival = "angers"}));
        // Each of these breaks one rule: an id that is absent, negative or not a number, an
        // unknown name, a large form the sheet does not have, an empty text, or a trip without
        // exactly two places. The result is then no request at all rather than a default one.
        for (const char* wrong :
             {"detail:", "detail:-1", "detail:x", "filter", "detail-big:1", "pushed-large:1",
              "places:", "list", "trip:nantes", "trip:nantes;", "trip:;angers", "trip:a;b;c"})
            QCOMPARE(StartupSheetRequest::parse(wrong), std::nullopt);
    }

    // Each source's tiles reach the plugin as a template in its own providers repository, with
    // their attribution; without tiles the map is plain and names no one.
    void eachTileSourceHasItsProvidersAndAttribution()
    {
        // Each row gives the tiles chosen and what the settings must make of them. "osm" and
        // "itemsoverlay" are Qt Location plugins; the second draws items with no map tiles below.
        // %z, %x and %y are left for the first to fill in. The last row shows that the background
        // "none" wins even when a tile address is given.
        const struct {
            MapTiles tiles;
            QString plugin;
            QString attribution;
            QString urlTemplate;
        } cases[] = {
            {mapTiles(MapBackground::planIgn, std::nullopt, std::nullopt), "osm",
             QString::fromUtf8("© IGN – Plan IGN"),
             "https://data.geopf.fr/wmts?SERVICE=WMTS&REQUEST=GetTile&VERSION=1.0.0"
             "&LAYER=GEOGRAPHICALGRIDSYSTEMS.PLANIGNV2&STYLE=normal&TILEMATRIXSET=PM"
             "&TILEMATRIX=%z&TILEROW=%y&TILECOL=%x&FORMAT=image/png"},
            {mapTiles(MapBackground::openStreetMap, std::nullopt, std::nullopt), "osm",
             QString::fromUtf8("© les contributeurs d'OpenStreetMap"),
             "https://tile.openstreetmap.org/%z/%x/%y.png"},
            {mapTiles(MapBackground::openStreetMap, std::nullopt, "http://127.0.0.1:8080/t/"),
             "osm", QString::fromUtf8("© les contributeurs d'OpenStreetMap"),
             "http://127.0.0.1:8080/t/%z/%x/%y.png"},
            {mapTiles(MapBackground::planIgn, std::nullopt, ""), "itemsoverlay", "", ""},
            {mapTiles(MapBackground::none, "http://127.0.0.1:8080/{z}/{y}/{x}", std::nullopt),
             "itemsoverlay", "", ""},
        };
        for (const auto& c : cases) {
            // A new directory for each row, so a file written for the row before cannot be read by
            // mistake.
            QTemporaryDir cache;
            const MapTileSettings settings(c.tiles, cache.path());
            QCOMPARE(settings.pluginName(), c.plugin);
            QCOMPARE(settings.attributionText(), c.attribution);
            if (c.urlTemplate.isEmpty()) {
                // Without tiles there is no repository to point the plugin at, and the checks of
                // the file below do not apply.
                QCOMPARE(settings.providersAddress(), QString());
                continue;
            }
            QVERIFY(settings.cacheDirectory().startsWith(cache.path()));
            // The plugin looks up each map type as a file under this address. The name is appended
            // directly, so the address has to end with a slash, and it must be a file URL for
            // toLocalFile to give a path.
            QFile street(QUrl(settings.providersAddress() + "street").toLocalFile());
            QVERIFY(street.open(QIODevice::ReadOnly));
            // The file is a JSON object whose keys the plugin reads by name, so their spelling
            // matters.
            const auto provider = QJsonDocument::fromJson(street.readAll()).object();
            QCOMPARE(provider["UrlTemplate"].toString(), c.urlTemplate);
            QCOMPARE(provider["MapCopyRight"].toString(), c.attribution);
        }
    }

    // Every start asks for the providers' files: the same ones are left alone, other ones
    // replace them.
    void theProvidersFilesAreWrittenOnlyWhenTheyChange()
    {
        QTemporaryDir cache;
        // Making the settings is what writes the files, so each call stands for one start of the
        // app with the same cache directory.
        const auto streetFile = [&](const MapTiles& tiles) {
            return QFileInfo(QUrl(MapTileSettings(tiles, cache.path()).providersAddress() +
                                  "street").toLocalFile());
        };
        const MapTiles first = mapTiles(MapBackground::openStreetMap, std::nullopt, "http://a/t/");
        const QFileInfo written = streetFile(first);
        QVERIFY(written.exists());
        // The inode tells whether the name still leads to the same file, which the contents alone
        // cannot show when both writes would be identical.
        const auto inode = [](const QFileInfo& file) {
            struct stat status {};
            return ::stat(QFile::encodeName(file.filePath()).constData(), &status) == 0
                       ? status.st_ino
                       : ino_t{0};
        };
        const ino_t before = inode(written);
        // A second start with the same tiles leaves the file itself in place.
        QCOMPARE(inode(streetFile(first)), before);
        const MapTiles other = mapTiles(MapBackground::openStreetMap, std::nullopt, "http://b/t/");
        const QFileInfo replaced = streetFile(other);
        // Other tiles put a new file under the name instead of rewriting the old one in place,
        // which would keep the inode.
        QVERIFY(inode(replaced) != before);
        QFile file(replaced.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("http://b/t/"));
    }

    // Listed by distance: the dearest first. The cheapest are drawn over the others (the first
    // listed of equal prices on top), the selection over all.
    void cheapestMarkersAreDrawnOnTop()
    {
        // Stations 2 and 4 tie for the lowest price, with a dearer one listed between them, so the
        // order cannot come from the list alone.
        std::vector<Station> stations{pricedStation(1, 48, 2, 1.90), pricedStation(2, 48, 2, 1.70),
                                      pricedStation(3, 48, 2, 1.80), pricedStation(4, 48, 2, 1.70)};
        std::vector<const Station*> visible{&stations[0], &stations[1], &stations[2], &stations[3]};
        const PriceStats stats{.min = 1.70, .max = 1.90, .average = 1.775, .count = 4};
        // Collects the level of each marker in the order listed; a higher level is drawn later,
        // above the others.
        const auto order = [&](const Station* selected) {
            std::vector<int> levels;
            for (const PriceMarker& marker : priceMarkers(visible, FuelType::gazole, stats, selected))
                levels.push_back(marker.stackOrder);
            return levels;
        };
        // Station 1 at 1.90 is at the bottom with 0, station 3 at 1.80 gets 1, then station 4 gets
        // 2 and station 2 gets 3, as the first listed of the two at 1.70.
        QCOMPARE(order(nullptr), (std::vector<int>{0, 3, 1, 2}));
        // The selected station rises from 0 to 4, one above the highest level, and the others keep
        // theirs, so a selection changes no other marker's order.
        QCOMPARE(order(&stations[0]), (std::vector<int>{4, 3, 1, 2}));
    }
};

}  // namespace daruvel

// Runs under a plain QCoreApplication, so no display is needed. A case that opens a window cannot
// be added here.
QTEST_GUILESS_MAIN(daruvel::MapScreenTest)
#include "map_screen_test.moc"
