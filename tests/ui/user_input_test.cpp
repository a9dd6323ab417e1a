#include "app_window.hpp"
#include "screen_checks.hpp"
#include "ui/map/map_region.hpp"
#include "ui/style/controls_style.hpp"
#include "ui/style/theme.hpp"
#include "user_input.hpp"

#include <QAccessible>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickStyle>
#include <QStyleHints>

#include <QGeoCoordinate>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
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

// A popup's item that is a tooltip's, which floats over the window under the pointer.
bool isTooltip(const QQuickItem* item)
{
    return item->inherits("QQuickPopupItem") && item->parent()->inherits("QQuickToolTip");
}

// The popup shown on top, once it has come to rest, and what dims the window under it.
struct ShownPopup {
    QRectF frame;
    QQuickItem* dimmer = nullptr;
};

std::optional<ShownPopup> shownPopup(QQuickWindow* window)
{
    const auto* overlay = window->property("overlay").value<QQuickItem*>();
    ShownPopup shown;
    const auto look = [&] {
        QQuickItem* popup = nullptr;
        for (QQuickItem* child : overlay->childItems()) {
            if (!child->isVisible() || isTooltip(child)) continue;
            if (child->inherits("QQuickPopupItem"))
                popup = child;
            else
                shown.dimmer = child;
        }
        // The item's owner is the popup, open once it has come in.
        if (!popup || !popup->parent()->property("opened").toBool()) return false;
        return std::exchange(shown.frame, popup->mapRectToScene(popup->boundingRect())) ==
               shown.frame;
    };
    if (!QTest::qWaitFor([&] { return waitForFrame(window) && look(); })) return std::nullopt;
    return shown;
}

int shownPopupCount(QQuickWindow* window)
{
    const auto* overlay = window->property("overlay").value<QQuickItem*>();
    const auto items = overlay->childItems();
    return static_cast<int>(std::ranges::count_if(items, [](const QQuickItem* item) {
        return item->inherits("QQuickPopupItem") && item->isVisible() && !isTooltip(item);
    }));
}

// The scrolled form that a sheet's content sits in.
QQuickItem* scrolledFormOf(QObject* sheet)
{
    const std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* item) -> QQuickItem* {
        if (item->inherits("QQuickFlickable") && item->isVisible() &&
            item->property("contentHeight").toDouble() > item->height())
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = find(child)) return found;
        return nullptr;
    };
    auto* content = sheet ? sheet->property("contentItem").value<QQuickItem*>() : nullptr;
    return content ? find(content) : nullptr;
}

// The control of that kind an item is part of (a row holds its texts).
QQuickItem* controlOf(QQuickItem* item, const char* kind = "QQuickAbstractButton")
{
    while (item && !item->inherits(kind)) item = item->parentItem();
    return item;
}

QRectF sceneRectOf(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The shown tooltip, or null.
QQuickItem* shownTooltip(QQuickWindow* window)
{
    const auto shown = window->property("overlay").value<QQuickItem*>()->childItems();
    const auto tip = std::ranges::find_if(
        shown, [](const QQuickItem* item) { return item->isVisible() && isTooltip(item); });
    return tip == shown.end() ? nullptr : *tip;
}

bool atItsTop(const QQuickItem* form)
{
    return form && std::abs(form->property("contentY").toDouble() -
                            form->property("originY").toDouble()) < 1;
}

// A veil of black over the whole window, not a grey wash.
bool darkensTheWindow(QQuickWindow* window, const QQuickItem* dimmer)
{
    if (!dimmer) return false;
    const QColor color = dimmer->property("color").value<QColor>();
    return dimmer->mapRectToScene(dimmer->boundingRect()) == QRectF(QPointF(), window->size()) &&
           color.lightness() < 32 && color.alphaF() >= 0.3;
}

}  // namespace

// The map, its sheets and the list, driven through the window as a user drives them: mouse,
// finger, keys and gestures at the places the items are drawn.
class UserInputTest : public QObject {
    Q_OBJECT

    // A data folder: price alerts are offered.
    QTemporaryDir dataDirectory_;
    AppWindow app_{corner(), {390, 844}, [this](DaruvelApp::Services& services) {
                       services.dataDirectory = dataDirectory_.path().toStdString();
                   }};

    QQuickWindow* window() { return app_.window(); }
    StationStore& store() { return app_.app().store(); }
    MapScreenModel& map() { return *app_.app().screens().map(); }

    // One of the sheets of that name (the map and the trip each have a place search).
    bool sheetOpened(const char* name)
    {
        const auto sheets = window()->findChildren<QObject*>(QString::fromLatin1(name));
        return QTest::qWaitFor([&sheets] {
            return std::ranges::any_of(sheets,
                                       [](QObject* sheet) { return sheet->property("opened").toBool(); });
        });
    }

    void closeSheets()
    {
        pressKey(window(), Qt::Key_Escape);
        QVERIFY(waitForPopupsClosed(app_.window()));
    }

    // Tab pressed until the control of that name has the keys; false when Tab never reaches it.
    [[nodiscard]] bool tabTo(const QString& name)
    {
        for (int press = 0; press < 60; ++press) {
            pressKey(window(), Qt::Key_Tab);
            const QQuickItem* focused = window()->activeFocusItem();
            if (focused && focused->objectName() == name) return true;
        }
        return false;
    }

    // A detail on the phone's stack of the list or the favourites: shown for that address, then
    // left with "Retour".
    [[nodiscard]] bool detailShowsThenGoesBack(const QString& address)
    {
        QQuickItem* shown = waitForVisibleItem(window(), QStringLiteral("detailAddress"));
        if (!shown || shown->property("text").toString() != address) return false;
        QQuickItem* back = waitForVisibleItem(window(), QStringLiteral("backButton"));
        return back && tap(window(), back) &&
               QTest::qWaitFor([this] { return !findVisibleItem(window(), QStringLiteral("backButton")); });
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

    // On a wide window the filters, the place search and the price alert's form open in the
    // middle, the sheets from the bottom on a phone's; the whole window darkens behind them, in
    // the dark scheme too.
    void sheetsOpenInTheMiddleOfAWideWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("centred");
        for (const auto& [size, centred] : {std::pair{QSize(1280, 800), true}, {QSize(390, 844), false}}) {
            for (const char* button : {"filtersButton", "searchField", "createAlertButton"}) {
                for (const bool dark : {false, true})
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), button,
                                  dark ? "dark" : "light")
                        << size << QString::fromLatin1(button) << dark << centred;
            }
        }
    }
    void sheetsOpenInTheMiddleOfAWideWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QString, button);
        QFETCH(bool, dark);
        QFETCH(bool, centred);
        const QPalette light = QGuiApplication::palette();
        if (dark) QGuiApplication::setPalette(darkSchemePalette());
        QVERIFY(app_.resize(size));
        if (button == QLatin1String("createAlertButton")) {
            QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("marker_3"))));
            QVERIFY(shownPopup(window()) || centred);  // the detail's sheet on a phone
        }
        QVERIFY(tap(window(), waitForVisibleItem(window(), button)));
        const auto shown = shownPopup(window());
        QVERIFY(shown.has_value());
        const QRectF whole(QPointF(), window()->size());
        if (centred) {
            QVERIFY(std::abs(shown->frame.center().x() - whole.center().x()) < 1);
            QVERIFY(std::abs(shown->frame.center().y() - whole.center().y()) < 1);
        } else if (button != QLatin1String("createAlertButton")) {
            QVERIFY(std::abs(shown->frame.bottom() - whole.bottom()) < 1);
            QVERIFY(std::abs(shown->frame.width() - whole.width()) < 1);
        }
        QVERIFY(darkensTheWindow(window(), shown->dimmer));
        // The form closes first, then the detail it opened from.
        const int popups = shownPopupCount(window());
        pressKey(window(), Qt::Key_Escape);
        QTRY_COMPARE(shownPopupCount(window()), popups - 1);
        pressKey(window(), Qt::Key_Escape);
        QVERIFY(waitForPopupsClosed(window()));
        QTRY_VERIFY(findVisibleItem(window(), QStringLiteral("detailColumn")) == nullptr);
        QGuiApplication::setPalette(light);
        QVERIFY(app_.resize({390, 844}));
    }

    // A sheet scrolled down and closed opens at its top at the next opening: a station's detail,
    // the filters.
    void sheetsReopenAtTheirTop_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("detail") << QStringLiteral("detailSheet") << QStringLiteral("goButton_Waze");
        QTest::newRow("filters") << QStringLiteral("filtersSheet") << QStringLiteral("only24hSwitch");
    }
    void sheetsReopenAtTheirTop()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, bottom);
        QObject* popup = window()->findChild<QObject*>(sheet);
        const auto open = [&](const char* button) {
            return tap(window(), waitForVisibleItem(window(), QString::fromLatin1(button))) &&
                   sheetOpened(qPrintable(sheet));
        };
        const bool detail = sheet == QLatin1String("detailSheet");
        // Short enough for the filters to scroll in either style.
        QVERIFY(app_.resize({390, 600}));
        QVERIFY(open(detail ? "marker_3" : "filtersButton"));
        QQuickItem* end = findItem(window(), bottom);
        QVERIFY(end && scrollIntoView(window(), end));
        QVERIFY(!atItsTop(scrolledFormOf(popup)));
        closeSheets();
        // Another opening: the two other stations are gathered under the crowned one.
        QVERIFY(open(detail ? "marker_3" : "filtersButton"));
        QVERIFY(waitForFrame(window()));
        QVERIFY(atItsTop(scrolledFormOf(popup)));
        closeSheets();
        QVERIFY(app_.resize({390, 844}));
    }

    // Tab reaches a fuel chip, which shows it has the focus; Space chooses its fuel.
    void focusedFuelChipShowsAndSpaceChoosesIt()
    {
        QQuickItem* chip = nullptr;
        for (int press = 0; press < 40 && !chip; ++press) {
            pressKey(window(), Qt::Key_Tab);
            QQuickItem* focused = window()->activeFocusItem();
            if (focused && focused->objectName() == QLatin1String("fuelChip_sp95")) chip = focused;
        }
        QVERIFY(chip != nullptr);
        QQuickItem* frame = chip->findChild<QQuickItem*>(QStringLiteral("focusFrame"));
        QVERIFY(frame && frame->isVisible() && frame->width() > 0);
        pressKey(window(), Qt::Key_Space);
        QTRY_COMPARE(store().filters().fuel, FuelType::sp95);
        pressKey(window(), Qt::Key_Tab);
        QTRY_VERIFY(!frame->isVisible());
        StationFilters filters = store().filters();
        filters.fuel = FuelType::gazole;
        store().setFilters(filters);
    }

    // An icon-only button names itself in a tooltip under the pointer. A press hides it, and it
    // stays hidden until the pointer has left the button and come back.
    void iconButtonsShowTheirNameAsTooltip_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("list") << QStringLiteral("Liste") << QStringLiteral("refreshButton")
                              << QStringLiteral("Actualiser");
        QTest::newRow("detail") << QString() << QStringLiteral("favoriteButton")
                                << QStringLiteral("Favori");
    }
    void iconButtonsShowTheirNameAsTooltip()
    {
        QFETCH(QString, tab);
        QFETCH(QString, button);
        QFETCH(QString, name);
        // The desktop's buttons follow the platform's hover, which the offscreen one has not.
        if (QQuickStyle::name() == QLatin1String(desktopControlsStyle) &&
            !QGuiApplication::styleHints()->useHoverEffects())
            QSKIP("no hover on this platform for the desktop's controls");
        QVERIFY(app_.resize({1280, 800}));
        if (tab.isEmpty())
            QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("marker_3"))));
        else
            QVERIFY(app_.showTab(tab));
        QQuickItem* icon = waitForVisibleItem(window(), button);
        QVERIFY(icon != nullptr && waitForFrame(window()));
        const auto tipShown = [&] {
            const QQuickItem* tip = shownTooltip(window());
            return tip && tip->parent()->property("text").toString() == name;
        };
        const QPoint over = scenePoint(icon).toPoint();
        const QPoint away(window()->width() / 2, window()->height() / 2);
        QTest::mouseMove(window(), over);
        QTRY_VERIFY(tipShown());

        QSignalSpy pressed(icon, SIGNAL(clicked()));
        QVERIFY(tap(window(), icon));
        QCOMPARE(pressed.count(), 1);
        QTRY_VERIFY(!tipShown());
        // The pointer rests on the button: nothing brings the tooltip back.
        QVERIFY(!QTest::qWaitFor(tipShown, 1500));
        QTest::mouseMove(window(), away);
        QTest::mouseMove(window(), over);
        QTRY_VERIFY(tipShown());
        QTest::mouseMove(window(), away);
        QTRY_VERIFY(!tipShown());
        if (tab.isEmpty()) {
            QVERIFY(tap(window(), icon));  // the star back as it was
            pressKey(window(), Qt::Key_Escape);
            QTRY_VERIFY(findVisibleItem(window(), QStringLiteral("detailColumn")) == nullptr);
        }
        QVERIFY(app_.resize({390, 844}));
    }

    // A tooltip lies over what is around its button: a tap there reaches what it covers.
    void aTooltipNeverTakesATap()
    {
        if (QQuickStyle::name() == QLatin1String(desktopControlsStyle) &&
            !QGuiApplication::styleHints()->useHoverEffects())
            QSKIP("no hover on this platform for the desktop's controls");
        QVERIFY(app_.showTab(QStringLiteral("Liste")));
        QQuickItem* filters = waitForVisibleItem(window(), QStringLiteral("filtersButton"));
        QVERIFY(filters != nullptr && waitForFrame(window()));
        QTest::mouseMove(window(), scenePoint(filters).toPoint());
        QTRY_VERIFY(shownTooltip(window()) != nullptr);
        QVERIFY(waitForFrame(window()));
        // The press goes to what lies under the tooltip (here the list's field), not to the
        // tooltip or the overlay it floats in, and the tooltip closes.
        const QPoint onTheTip = sceneRectOf(shownTooltip(window())).center().toPoint();
        const QQuickItem* overlay = window()->property("overlay").value<QQuickItem*>();
        QTest::mousePress(window(), Qt::LeftButton, {}, onTheTip);
        const QQuickItem* taker = window()->mouseGrabberItem();
        QTest::mouseRelease(window(), Qt::LeftButton, {}, onTheTip);
        QVERIFY(taker != nullptr);
        QVERIFY2(taker != overlay && !overlay->isAncestorOf(taker),
                 taker->metaObject()->className());
        QTRY_VERIFY(shownTooltip(window()) == nullptr);
        QTest::mouseMove(window(), QPoint(window()->width() / 2, window()->height() / 2));
        closeSheets();
    }

    // A screen reader presses every row that opens something: a station of the list or of the
    // favourites opens its detail, a way there its app, a suggestion searches its place.
    void rowsArePressedByAScreenReader()
    {
        QAccessible::setActive(true);
        app_.app().favorites().toggle(2);
        for (const char* tab : {"Liste", "Favoris"}) {
            QVERIFY(app_.showTab(QString::fromLatin1(tab)));
            QQuickItem* address = waitForVisibleItem(window(), QStringLiteral("address"));
            QVERIFY2(address != nullptr, tab);
            const QString shown = address->property("text").toString();
            QVERIFY2(pressAsAScreenReader(controlOf(address)), tab);
            QVERIFY2(detailShowsThenGoesBack(shown), tab);
        }
        app_.app().favorites().toggle(2);

        QVERIFY(app_.showTab(QStringLiteral("Carte")));
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("marker_3"))));
        QVERIFY(sheetOpened("detailSheet"));
        for (const char* way : {"Plans", "Google Maps", "Waze"}) {
            app_.opener().opened.clear();
            QVERIFY2(pressAsAScreenReader(findItem(window(), QStringLiteral("goButton_%1").arg(way))), way);
            QVERIFY2(!app_.opener().opened.isEmpty(), way);
        }
        closeSheets();

        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("searchField"))));
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("placeField"))));
        typeText(window(), QStringLiteral("Angers"));
        QQuickItem* suggestion = waitForVisibleItem(window(), "title", QStringLiteral("Angers"));
        QVERIFY(pressAsAScreenReader(controlOf(suggestion)));
        QTRY_COMPARE(store().searchedPlaceName(), std::optional(QStringLiteral("Angers")));
        QVERIFY(waitForPopupsClosed(window()));
        store().search(paris, QStringLiteral("Paris"), std::nullopt);
        QTRY_VERIFY(!store().isLoading());
    }

    // Reached with Tab, a way there opens with Enter or Space, and a favourite with Enter.
    void rowsOpenWithEnterOrSpace()
    {
        QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("marker_3"))));
        QVERIFY(sheetOpened("detailSheet"));
        QVERIFY(tabTo(QStringLiteral("goButton_Waze")));
        // Once each: the app's link first, then the web's, which the recording opener takes.
        const auto openedOnTheWeb = [this] {
            return std::ranges::count_if(app_.opener().opened, [](const QString& url) {
                return url.startsWith(QLatin1String("https://www.waze.com/"));
            });
        };
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            app_.opener().opened.clear();
            pressKey(window(), key);
            QTRY_COMPARE(openedOnTheWeb(), 1);
        }
        closeSheets();

        app_.app().favorites().toggle(1);
        QVERIFY(app_.showTab(QStringLiteral("Favoris")));
        QQuickItem* list = waitForVisibleItem(window(), QStringLiteral("favoritesList"));
        QTRY_COMPARE(list->property("count").toInt(), 1);
        bool onTheRow = false;
        for (int press = 0; press < 30 && !onTheRow; ++press) {
            pressKey(window(), Qt::Key_Tab);
            onTheRow = controlOf(window()->activeFocusItem(), "QQuickSwipeDelegate") != nullptr;
        }
        QVERIFY(onTheRow);
        pressKey(window(), Qt::Key_Return);
        QVERIFY(detailShowsThenGoesBack(QStringLiteral("1 Rue Haute")));
        app_.app().favorites().toggle(1);
    }

    // The empty favourites' star shows on the page, in either scheme.
    void theEmptyFavouritesStarShows_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void theEmptyFavouritesStarShows()
    {
        QFETCH(bool, dark);
        const QPalette light = QGuiApplication::palette();
        if (dark) QGuiApplication::setPalette(darkSchemePalette());
        QVERIFY(app_.showTab(QStringLiteral("Favoris")));
        QQuickItem* star = waitForVisibleItem(window(), QStringLiteral("emptyStateIcon"));
        QVERIFY(star != nullptr && waitForFrame(window()));
        const double contrast = drawnContrast(window(), sceneRectOf(star));
        QGuiApplication::setPalette(light);
        QVERIFY2(contrast >= 3, qPrintable(QString::number(contrast)));
    }

    // A menu's list shows its choice readably, in either scheme: in Réglages and in the filters.
    void menusShowTheirChoiceReadably_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<bool>("dark");
        for (const char* menu : {"fuelPicker", "sortPicker"}) {
            for (const bool dark : {false, true})
                QTest::addRow("%s %s", menu, dark ? "dark" : "light")
                    << QString::fromLatin1(menu) << dark;
        }
    }
    void menusShowTheirChoiceReadably()
    {
        QFETCH(QString, menu);
        QFETCH(bool, dark);
        const QPalette light = QGuiApplication::palette();
        if (dark) QGuiApplication::setPalette(darkSchemePalette());
        if (menu == QLatin1String("fuelPicker")) {
            QVERIFY(app_.showTab(QStringLiteral("Réglages")));
        } else {
            QVERIFY(tap(window(), waitForVisibleItem(window(), QStringLiteral("filtersButton"))));
            QVERIFY(sheetOpened("filtersSheet"));
        }
        QQuickItem* field = findItem(window(), menu);
        QVERIFY(field && scrollIntoView(window(), field));
        const QString chosen = field->property("currentText").toString();
        QVERIFY(tap(window(), field));
        // The choice in the menu's list, over the form.
        QQuickItem* row = nullptr;
        QTRY_VERIFY((row = controlOf(findVisibleText(window(), chosen))) != nullptr &&
                    row != field && row->inherits("QQuickAbstractButton"));
        QVERIFY(waitForVisibleItem(window(), "text", chosen) != nullptr);
        const double contrast = drawnContrast(window(), sceneRectOf(row));
        const bool inASheet = menu != QLatin1String("fuelPicker");
        pressKey(window(), Qt::Key_Escape);
        QTRY_COMPARE(shownPopupCount(window()), inASheet ? 1 : 0);
        if (inASheet) closeSheets();
        QGuiApplication::setPalette(light);
        QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    }

    // On a wide window the sidebar marks the current tab, in either controls style.
    void theSidebarMarksTheCurrentTab()
    {
        QVERIFY(app_.resize({1280, 800}));
        QQuickItem* sidebar = waitForVisibleItem(window(), QStringLiteral("tabSidebar"));
        QVERIFY(sidebar != nullptr);
        const QList<QQuickItem*> tabs = visibleButtonsUnder(sidebar);
        QCOMPARE(tabs.size(), 5);
        for (const int current : {3, 0}) {
            QVERIFY(app_.showTab(tabs[current]->property("text").toString()));
            QVERIFY(waitForFrame(window()));
            const QImage frame = drawnFrame(window());
            QVERIFY(!frame.isNull());
            const double ratio = frame.width() / static_cast<double>(window()->width());
            // Each row's colour beside its icon, where nothing but its background is drawn.
            const auto backgroundOf = [&](const QQuickItem* tab) {
                const QPointF beside = sceneRectOf(tab).topLeft() + QPointF(3, tab->height() / 2);
                return frame.pixel((beside * ratio).toPoint());
            };
            for (int other = 0; other < tabs.size(); ++other) {
                if (other == current) continue;
                QVERIFY2(backgroundOf(tabs[other]) != backgroundOf(tabs[current]),
                         qPrintable(tabs[current]->property("text").toString()));
            }
        }
        QVERIFY(app_.resize({390, 844}));
    }

    // On the trip screen Tab reaches the departure, Space opens its place search with the
    // field taking the keys, and Enter takes the first suggestion.
    void keyboardChoosesTheTripsDeparture()
    {
        QVERIFY(app_.showTab(QStringLiteral("Trajet")));
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("departureField")) != nullptr);
        bool reached = false;
        for (int press = 0; press < 40 && !reached; ++press) {
            pressKey(window(), Qt::Key_Tab);
            const QQuickItem* focused = window()->activeFocusItem();
            reached = focused && focused->objectName() == QLatin1String("departureField");
        }
        QVERIFY(reached);
        pressKey(window(), Qt::Key_Space);
        QVERIFY(sheetOpened("placeSearchSheet"));
        QTRY_COMPARE(window()->activeFocusItem()->objectName(), QStringLiteral("placeField"));
        typeText(window(), QStringLiteral("Angers"));
        QVERIFY(waitForVisibleItem(window(), QStringLiteral("suggestions")) != nullptr);
        pressKey(window(), Qt::Key_Return);
        QTRY_COMPARE(app_.app().route().departureText(), QStringLiteral("Angers"));
        QVERIFY(waitForPopupsClosed(window()));
    }

    // Ctrl+F opens the place search with its field taking the keys: the arrows move through
    // the suggestions and Enter searches the one reached. F5 and Ctrl+R reload.
    void keyboardReachesSearchReloadAndTheList()
    {
        QVERIFY(app_.resize({1280, 800}));
        pressKey(window(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(sheetOpened("placeSearchSheet"));
        QTRY_COMPARE(window()->activeFocusItem()->objectName(), QStringLiteral("placeField"));
        typeText(window(), QStringLiteral("Nan"));
        QQuickItem* suggestions = waitForVisibleItem(window(), QStringLiteral("suggestions"));
        QVERIFY(suggestions != nullptr);
        QList<QQuickItem*> rows;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (item->inherits("QQuickItemDelegate") && item->isVisible()) rows << item;
            for (QQuickItem* child : item->childItems()) collect(child);
        };
        collect(suggestions);
        QVERIFY(rows.size() >= 2);
        std::sort(rows.begin(), rows.end(), [](const QQuickItem* a, const QQuickItem* b) {
            return a->mapToScene({}).y() < b->mapToScene({}).y();
        });
        const auto reached = [&] {
            return std::ranges::find_if(rows, [](const QQuickItem* row) {
                       return row->property("highlighted").toBool();
                   }) - rows.begin();
        };
        QCOMPARE(reached(), rows.size());  // none yet
        pressKey(window(), Qt::Key_Down);
        pressKey(window(), Qt::Key_Down);
        QTRY_COMPARE(reached(), 1);
        pressKey(window(), Qt::Key_Up);
        QTRY_COMPARE(reached(), 0);
        pressKey(window(), Qt::Key_Down);
        const QString second = rows[1]->property("text").toString();
        pressKey(window(), Qt::Key_Return);
        QTRY_COMPARE(store().searchedPlaceName(), std::optional(second));
        QVERIFY(waitForPopupsClosed(window()));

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
