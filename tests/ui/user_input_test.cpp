#include "app_window.hpp"
#include "ui/map/map_region.hpp"
#include "user_input.hpp"

#include <QGeoCoordinate>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

namespace daruvel {

using namespace testing;

namespace {

// Two stations on the same corner, whose markers lie one over the other, and a third apart.
std::vector<Station> corner()
{
    return {freshStation({.id = 1, .address = "1 RUE HAUTE", .city = "PARIS", .postalCode = "75001", .gazole = 1.90}),
            freshStation({.id = 2, .address = "1 RUE HAUTE", .city = "PARIS", .postalCode = "75001", .gazole = 1.70}),
            freshStation({.id = 3, .address = "9 RUE BASSE", .city = "PARIS", .postalCode = "75001", .gazole = 1.80,
                         .kmNorth = -3})};
}

QQuickItem* childNamed(QQuickItem* item, const char* name)
{
    return item ? item->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

// The map, its sheets and the list, driven through the window as a user drives them: mouse,
// finger, keys and gestures at the places the items are drawn.
class UserInputTest : public QObject {
    Q_OBJECT

    AppWindow app_{corner()};

    QQuickWindow* window() { return app_.window(); }
    StationStore& store() { return app_.app().store(); }
    MapScreenModel& map() { return *app_.app().screens().map(); }

    bool sheetOpened(const char* name)
    {
        QObject* sheet = window()->findChild<QObject*>(QString::fromLatin1(name));
        return sheet && QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); });
    }

    void closeSheets()
    {
        pressKey(window(), Qt::Key_Escape);
        QVERIFY(waitForPopupsClosed(app_.window()));
    }

private slots:
    void initTestCase() { QVERIFY(app_.started()); }

    void init() { QVERIFY(app_.showTab(QStringLiteral("Carte"))); }

    // On a desktop the arrows move in the list and Enter opens the row's detail beside it;
    // Esc closes it.
    void arrowKeysMoveInTheListAndEnterOpens()
    {
        QVERIFY(app_.resize({1280, 800}));
        QVERIFY(app_.showTab(QStringLiteral("Liste")));
        QQuickItem* list = waitForVisibleItem(window(), QStringLiteral("stationList"));
        QTRY_COMPARE(list->property("count").toInt(), 3);
        QTRY_VERIFY(list->hasActiveFocus());
        // The first press picks the first row, the next one moves on.
        QVERIFY(waitForFrame(window()));
        pressKey(window(), Qt::Key_Down);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 0);
        pressKey(window(), Qt::Key_Down);
        QTRY_COMPARE(list->property("currentIndex").toInt(), 1);
        pressKey(window(), Qt::Key_Return);
        // The second cheapest, beside the list.
        QQuickItem* address = waitForVisibleItem(window(), QStringLiteral("detailAddress"));
        QVERIFY(address != nullptr);
        QCOMPARE(address->property("text").toString(), QStringLiteral("9 Rue Basse"));
        pressKey(window(), Qt::Key_Escape);
        QTRY_VERIFY(findVisibleItem(window(), QStringLiteral("detailColumn")) == nullptr);
        QVERIFY(app_.resize({390, 844}));
    }

    // Gathered under the crown of the cheaper, a tap zooms in until they part; lying one over
    // the other still, the cheaper is drawn over the dearer: a tap where both lie opens it, by
    // mouse or finger.
    void overlappingMarkersOpenTheOneDrawnOnTop_data()
    {
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("mouse") << false;
        QTest::newRow("touch") << true;
    }
    void overlappingMarkersOpenTheOneDrawnOnTop()
    {
        QFETCH(bool, byTouch);
        QQuickItem* cluster = waitForVisibleItem(window(), QStringLiteral("marker_2"));
        QVERIFY(cluster && childNamed(cluster, "memberCount")->isVisible());
        QTRY_VERIFY(!findVisibleItem(window(), QStringLiteral("marker_1")));
        QVERIFY(tap(window(), cluster));
        QQuickItem* dearest = waitForVisibleItem(window(), QStringLiteral("marker_1"));
        QQuickItem* cheapest = waitForVisibleItem(window(), QStringLiteral("marker_2"));
        QVERIFY(cheapest && dearest);
        QVERIFY(scenePoint(cheapest) == scenePoint(dearest));
        QVERIFY(byTouch ? touchTap(window(), cheapest) : tap(window(), cheapest));
        QVERIFY(sheetOpened("detailSheet"));
        QCOMPARE(map().selectedStationId(), 2);
        closeSheets();
        QVERIFY(!map().hasSelection());
        map().screenShown();  // back to the whole search
    }

    // A new order replaces every marker; all of them are there before the next frame.
    void everyMarkerArrivesAtOnce()
    {
        const auto shown = [this] {
            int count = 0;
            for (int id = 1; id <= 3; ++id)
                count += findVisibleItem(window(), QStringLiteral("marker_%1").arg(id)) != nullptr;
            return count;
        };
        // Once the markers of the camera's zoom are drawn.
        QTRY_COMPARE(shown(), map().markers()->rowCount());
        StationFilters filters = store().filters();
        filters.sort = filters.sort == SortMode::price ? SortMode::distance : SortMode::price;
        store().setFilters(filters);
        QCOMPARE(shown(), map().markers()->rowCount());
    }

    // The search circle shows whole between the fuel chips and the status bar, and the region
    // searched from here is the one between them.
    void cameraFitsTheSearchBetweenTheInsets()
    {
        QObject* mapView = window()->findChild<QObject*>(QStringLiteral("map"));
        QQuickItem* chips = waitForVisibleItem(window(), QStringLiteral("fuelChip_gazole"));
        QQuickItem* statusBar = waitForVisibleItem(window(), QStringLiteral("statusBar"));
        QVERIFY(mapView && chips && statusBar);
        const auto pointOf = [&](double latitude) {
            QPointF point;
            QMetaObject::invokeMethod(mapView, "fromCoordinate", Q_RETURN_ARG(QPointF, point),
                                      Q_ARG(QGeoCoordinate, QGeoCoordinate(latitude, paris.longitude)),
                                      Q_ARG(bool, false));
            return static_cast<QQuickItem*>(mapView)->mapToScene(point);
        };
        const double radiusDegrees = store().filters().radiusKm / 111.2;
        const double chipsBottom = scenePoint(chips, {0.5, 1}).y();
        const double barTop = statusBar->mapToScene({0, -12}).y();  // the bar's own padding
        QTRY_VERIFY(pointOf(paris.latitude + radiusDegrees).y() >= chipsBottom);
        QVERIFY(pointOf(paris.latitude - radiusDegrees).y() <= barTop);

        QTRY_VERIFY(map().visibleRegion().has_value());
        const double shownDegrees = map().visibleRegion()->latitudeDelta;
        const double diameterDegrees = cameraRegion(paris, store().filters().radiusKm).latitudeDelta;
        QVERIFY2(shownDegrees < diameterDegrees * 1.15,
                 qPrintable(QStringLiteral("%1° shown for a %2° search").arg(shownDegrees).arg(diameterDegrees)));
    }

    // The crowned marker leads the markers it would cover, so its count shows and no marker
    // drawn over a cluster covers the count; every marker is drawn over the search circle and
    // under the scale bar.
    void noMarkerHidesACountNorTheScale()
    {
        std::vector<Station> crowded = corner();
        crowded.push_back(freshStation({.id = 4, .address = "2 RUE HAUTE", .city = "PARIS",
                                        .postalCode = "75001", .gazole = 1.95}));
        app_.setFeed(crowded);
        store().reload();
        QTRY_VERIFY(!store().isLoading());
        QQuickItem* crowned = waitForVisibleItem(window(), QStringLiteral("marker_2"));
        QVERIFY(crowned != nullptr);
        QTRY_VERIFY(childNamed(crowned, "memberCount")->isVisible());
        QVERIFY(childNamed(crowned, "crown")->isVisible());

        QQuickItem* circle = findItem(window(), QStringLiteral("searchCircle"));
        QQuickItem* scale = waitForVisibleItem(window(), QStringLiteral("scaleView"));
        QVERIFY(circle && scale);
        std::vector<QQuickItem*> markers;
        for (int id = 1; id <= 4; ++id)
            if (QQuickItem* marker = findVisibleItem(window(), QStringLiteral("marker_%1").arg(id)))
                markers.push_back(marker);
        QCOMPARE(static_cast<int>(markers.size()), map().markers()->rowCount());
        for (QQuickItem* marker : markers) {
            QVERIFY(drawnOver(window(), marker, circle));
            QVERIFY(drawnOver(window(), scale, marker));
            QQuickItem* count = childNamed(marker, "memberCount");
            if (!count->isVisible()) continue;
            for (QQuickItem* other : markers)
                QVERIFY2(other == marker || !drawnOver(window(), other, marker) ||
                             !sceneRect(other).intersects(sceneRect(count)),
                         qPrintable(other->objectName() + " over " + marker->objectName()));
        }
        app_.setFeed(corner());
        store().reload();
        QTRY_VERIFY(!store().isLoading());
    }

    // "Rechercher dans cette zone" goes as soon as a place is chosen, not once the camera has
    // come to rest there.
    void searchHereGoesAsSoonAsAPlaceIsChosen()
    {
        QVERIFY(swipe(window(), waitForVisibleItem(window(), QStringLiteral("map")), -300));
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("searchHereButton")) != nullptr);
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("searchField"))));
        QVERIFY(sheetOpened("placeSearchSheet"));
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("placeField"))));
        typeText(window(), QStringLiteral("Lyon"));
        bool shownSinceChosen = false;
        const auto watch = connect(&map(), &MapScreenModel::changed, this, [&] {
            shownSinceChosen = shownSinceChosen || map().showsSearchHereButton();
        });
        QVERIFY(tapText(window(), QStringLiteral("Lyon")));
        QTRY_VERIFY(store().searchedPlaceName() == QStringLiteral("Lyon") && !store().isLoading());
        QVERIFY(waitForPopupsClosed(window()));
        QVERIFY(!findVisibleItem(window(), QStringLiteral("searchHereButton")));
        disconnect(watch);
        QVERIFY(!shownSinceChosen);
        store().search(paris, QStringLiteral("Paris"), std::nullopt);
        QTRY_VERIFY(!store().isLoading());
    }

    // On a phone the detail's sheet covers the map's lower half: the camera moves the
    // station opened there above it, and back once the sheet closes.
    void aStationOpenedUnderTheSheetIsShownAboveIt()
    {
        QQuickItem* marker = waitForVisibleItem(window(), QStringLiteral("marker_3"));
        QVERIFY(marker != nullptr);
        const QPointF before = scenePoint(marker);
        QVERIFY(before.y() > window()->height() / 2);
        QVERIFY(tap(window(), marker));
        QVERIFY(sheetOpened("detailSheet"));
        const auto sheetTop = [this] {
            const auto sheets = window()->findChildren<QObject*>(QStringLiteral("detailSheet"));
            const auto open = std::ranges::find_if(
                sheets, [](QObject* one) { return one->property("opened").toBool(); });
            return open == sheets.end() ? 0.0
                                        : window()->height() - (*open)->property("height").toDouble();
        };
        QTRY_VERIFY(sceneRect(marker).bottom() <= sheetTop());
        QVERIFY(sceneRect(marker).top() >= 0);
        closeSheets();
        QTRY_COMPARE(scenePoint(marker), before);
    }

    // On a desktop the detail opens beside the list, which stays beside the map: a row's
    // station stands out there, apart from the markers it was gathered with, and so does a
    // favourite's; the map keeps what it shows in place as the column opens and closes.
    void theDetailOpensBesideTheListAndItsStationStandsOut()
    {
        QVERIFY(app_.resize({1280, 800}));
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("marker_2")) != nullptr);
        QTRY_VERIFY(!findVisibleItem(window(), QStringLiteral("marker_1")));
        const auto apartAt = [this] {
            QQuickItem* apart = waitForVisibleItem(window(), QStringLiteral("marker_3"));
            return apart ? scenePoint(apart) : QPointF(-1, -1);
        };
        const QPointF before = apartAt();

        // The dearer of the corner's two, in the list.
        QVERIFY(tapText(window(), QStringLiteral("1,900 €")));
        QQuickItem* column = waitForVisibleItem(window(), QStringLiteral("detailColumn"));
        QQuickItem* list = waitForVisibleItem(window(), QStringLiteral("stationList"));
        QVERIFY(column && list);
        QVERIFY(sceneRect(column).left() >= sceneRect(list).right());
        QQuickItem* selected = waitForVisibleItem(window(), QStringLiteral("marker_1"));
        QVERIFY(selected && selected->property("isSelected").toBool());
        QTRY_VERIFY(!childNamed(findVisibleItem(window(), QStringLiteral("marker_2")), "memberCount")
                         ->isVisible());
        QCOMPARE(apartAt(), before);
        pressKey(window(), Qt::Key_Escape);
        QTRY_VERIFY(!findVisibleItem(window(), QStringLiteral("detailColumn")));
        QTRY_VERIFY(!findVisibleItem(window(), QStringLiteral("marker_1")));
        QCOMPARE(apartAt(), before);

        if (!app_.app().favorites().contains(1)) app_.app().favorites().toggle(1);
        QVERIFY(app_.showTab(QStringLiteral("Favoris")));
        QVERIFY(tapText(window(), QStringLiteral("1,900 €")));
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("detailColumn")) != nullptr);
        QVERIFY(app_.showTab(QStringLiteral("Carte")));
        selected = waitForVisibleItem(window(), QStringLiteral("marker_1"));
        QVERIFY(selected && selected->property("isSelected").toBool());
        pressKey(window(), Qt::Key_Escape);
        QTRY_VERIFY(!map().hasSelection());
        app_.app().favorites().toggle(1);
        QVERIFY(app_.resize({390, 844}));
    }

    // Its menu shows every order whole; a choice sorts the list.
    void sortMenuChoosesTheOrder()
    {
        QVERIFY(app_.showTab(QStringLiteral("Liste")));
        QQuickItem* menu = childNamed(waitForVisibleItem(window(), QStringLiteral("sortPicker")), "menu");
        QVERIFY(tap(window(), menu));
        QQuickItem* choice = waitForVisibleText(window(), QStringLiteral("Coût réel (trajet inclus)"));
        QVERIFY(choice != nullptr);
        QVERIFY(!choice->property("truncated").toBool());
        QVERIFY(tap(window(), choice));
        QTRY_COMPARE(store().filters().sort, SortMode::fullTank);
        QVERIFY(waitForPopupsClosed(window()));
        QVERIFY(tap(window(), menu));
        QVERIFY(tapText(window(), QStringLiteral("Prix")));
        QTRY_COMPARE(store().filters().sort, SortMode::price);
    }

    // "Réinitialiser" brings the draft back to the defaults and keeps the sheet open;
    // "Appliquer" hands the draft to the store and closes it.
    void filtersSheetResetsAndApplies()
    {
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("filtersButton"))));
        QVERIFY(sheetOpened("filtersSheet"));
        QQuickItem* shortages = waitForVisibleText(window(), QStringLiteral("Masquer les ruptures"));
        QVERIFY(tap(window(), shortages));
        QQuickItem* toggle = shortages->parentItem();
        while (toggle && !toggle->inherits("QQuickAbstractButton")) toggle = toggle->parentItem();
        QVERIFY(toggle != nullptr);
        QTRY_VERIFY(!toggle->property("checked").toBool());
        QVERIFY(tapText(window(), QStringLiteral("Réinitialiser")));
        QTRY_VERIFY(toggle->property("checked").toBool());
        QVERIFY(window()->findChild<QObject*>(QStringLiteral("filtersSheet"))->property("opened").toBool());

        QVERIFY(tapText(window(), QStringLiteral("SP98")));
        QVERIFY(tapText(window(), QStringLiteral("Appliquer")));
        QTRY_COMPARE(store().filters().fuel, FuelType::sp98);
        QVERIFY(waitForPopupsClosed(app_.window()));
        StationFilters filters = store().filters();
        filters.fuel = FuelType::gazole;
        store().setFilters(filters);
    }

    // The sheet says how many stations the draft would list as it changes, brands included,
    // before anything is applied.
    void filtersSayHowManyStationsShowBeforeApplying()
    {
        std::vector<Station> branded = corner();
        branded[0].brand = "E.Leclerc";
        branded[2].brand = "TotalEnergies";
        app_.setFeed(branded);
        store().reload();
        QTRY_VERIFY(!store().isLoading());
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("filtersButton"))));
        QVERIFY(sheetOpened("filtersSheet"));
        QVERIFY(waitForVisibleText(window(), QStringLiteral("3 stations à afficher")));
        QQuickItem* only24h = findItem(window(), QStringLiteral("only24hSwitch"));
        QVERIFY(only24h && scrollIntoView(window(), only24h));
        QVERIFY(tap(window(), only24h));
        QVERIFY(waitForVisibleText(window(), QStringLiteral("Aucune station à afficher")));
        QVERIFY(tap(window(), only24h));

        QQuickItem* brand = findItem(window(), QStringLiteral("brand_TotalEnergies"));
        QVERIFY(brand && scrollIntoView(window(), brand));
        QVERIFY(tap(window(), brand));
        QVERIFY(waitForVisibleText(window(), QStringLiteral("1 station à afficher")));
        QCOMPARE(store().filters().brands.size(), std::size_t{0});
        QVERIFY(tapText(window(), QStringLiteral("Appliquer")));
        QTRY_COMPARE(store().filters().brands, std::set<std::string>{"TotalEnergies"});
        QVERIFY(waitForPopupsClosed(app_.window()));

        StationFilters filters = store().filters();
        filters.brands.clear();
        store().setFilters(filters);
        app_.setFeed(corner());
        store().reload();
        QTRY_VERIFY(!store().isLoading());
    }

    void pullingTheListDownReloads()
    {
        QVERIFY(app_.showTab(QStringLiteral("Liste")));
        QQuickItem* list = waitForVisibleItem(window(), QStringLiteral("stationList"));
        QTRY_COMPARE(list->property("count").toInt(), 3);
        QSignalSpy loads(&store(), &StationStore::isLoadingChanged);
        QVERIFY(pullDown(window(), list));
        QTRY_VERIFY(!loads.isEmpty());
        QTRY_VERIFY(!store().isLoading());
    }

    // Typed into the place search field, a town comes up; choosing it searches there.
    void placeSearchFieldFindsATown()
    {
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("searchField"))));
        QVERIFY(sheetOpened("placeSearchSheet"));
        QQuickItem* field = waitForVisibleItem(window(), QStringLiteral("placeField"));
        QVERIFY(tap(window(), field));
        typeText(window(), QString::fromUtf8("Nantes"));
        QVERIFY(tapText(window(), QStringLiteral("Nantes")));
        QTRY_COMPARE(store().searchedPlaceName(), std::optional(QStringLiteral("Nantes")));
        QVERIFY(waitForPopupsClosed(app_.window()));
        QVERIFY(std::abs(store().searchCenter().latitude - 47.22) < 0.1);
    }

    // On a desktop: the tabs in a sidebar, the map and the list side by side, a marker's
    // detail in a column beside them that Esc closes. On a phone: the tabs at the bottom,
    // one screen at a time, the detail in a sheet.
    void wideWindowShowsTheScreensSideBySide()
    {
        store().search(paris, QStringLiteral("Paris"), std::nullopt);
        QTRY_VERIFY(!store().isLoading());
        QVERIFY(app_.resize({1280, 800}));
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("tabSidebar")) != nullptr);
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("stationList")) != nullptr);
        QVERIFY(findVisibleItem(window(), QStringLiteral("tabBar")) == nullptr);
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("marker_3"))));
        QQuickItem* column = waitForVisibleItem(window(), QStringLiteral("detailColumn"));
        QVERIFY(column != nullptr);
        QCOMPARE(map().selectedStationId(), 3);
        QVERIFY(!window()
                     ->findChild<QObject*>(QStringLiteral("detailSheet"))
                     ->property("opened")
                     .toBool());
        pressKey(window(), Qt::Key_Escape);
        QTRY_VERIFY(findVisibleItem(window(), QStringLiteral("detailColumn")) == nullptr);
        QVERIFY(!map().hasSelection());

        QVERIFY(app_.resize({390, 844}));
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("tabBar")) != nullptr);
        QVERIFY(findVisibleItem(window(), QStringLiteral("tabSidebar")) == nullptr);
        QVERIFY(findVisibleItem(window(), QStringLiteral("stationList")) == nullptr);
    }

    // Ctrl+F opens the place search, F5 and Ctrl+R reload.
    // Ten quick taps on a stepper's + are ten steps (a quick pair of taps is a double click to
    // the window), and the buttons stay where they were as the value widens.
    void quickTapsOnAStepperCountEach()
    {
        QVERIFY(app_.showTab(QStringLiteral("Réglages")));
        QQuickItem* stepper = waitForVisibleItem(window(), QStringLiteral("tankStepper"));
        QQuickItem* increase = childNamed(stepper, "increaseButton");
        QQuickItem* decrease = childNamed(stepper, "decreaseButton");
        QVERIFY(increase && decrease && scrollIntoView(window(), stepper));
        store().setTankLiters(50);
        const QPointF at = scenePoint(increase);
        // Each pair of quick clicks, the second one the window's double click.
        for (int pair = 0; pair < 5; ++pair)
            QTest::mouseDClick(window(), Qt::LeftButton, {}, at.toPoint());
        QTRY_COMPARE(store().tankLiters(), 100.0);
        QVERIFY(waitForFrame(window()));
        QCOMPARE(scenePoint(increase), at);  // "100 L" is wider than "50 L"
        for (int pair = 0; pair < 5; ++pair)
            QTest::mouseDClick(window(), Qt::LeftButton, {}, scenePoint(decrease).toPoint());
        QTRY_COMPARE(store().tankLiters(), 50.0);
    }

    void keyboardReachesSearchReloadAndTheList()
    {
        QVERIFY(app_.resize({1280, 800}));
        pressKey(window(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(sheetOpened("placeSearchSheet"));
        closeSheets();

        for (const auto& [key, modifiers] :
             {std::pair{Qt::Key_F5, Qt::KeyboardModifiers()},
              std::pair{Qt::Key_R, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
            QSignalSpy loads(&store(), &StationStore::isLoadingChanged);
            pressKey(window(), key, modifiers);
            QTRY_VERIFY(!loads.isEmpty());
            QTRY_VERIFY(!store().isLoading());
        }

        QVERIFY(app_.resize({390, 844}));
    }
};

}  // namespace daruvel

QTEST_MAIN(daruvel::UserInputTest)
#include "user_input_test.moc"
