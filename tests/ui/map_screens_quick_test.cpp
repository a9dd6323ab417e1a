/*
 * Drives the whole app through its real window, with the position, the station feed and the
 * favourites feed replaced by fixed answers. initTestCase builds the app and loads the window
 * once; the cases then click and type as a user would, and read the result from visible items or
 * from the app's own stores. Items are found by object name or text, with a wait, since sheets
 * slide and lists fill over time. All cases share one app, so the fuel, the favourites and the
 * current tab carry over in the order declared.
 */
#include "location/fixed_position_provider.hpp"
#include "ui/shell/daruvel_app.hpp"
#include "ui_fixture.hpp"

#include <QFont>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace daruvel {

using namespace std::chrono_literals;

namespace {

// Both the device's position and the point the fake stations are placed from, so their offset is
// also their distance from the user.
constexpr Coordinate paris{48.8566, 2.3522};

// Builds a station on the meridian of Paris, kmNorth kilometres away, or south when negative.
// is24h also sets the motorway flag, so one argument gives two badges. Only gazole has a price, so
// a search for another fuel finds nothing, which some cases rely on.
Station station(std::int64_t id, double kmNorth, double gazole, bool is24h = false,
                std::string address = "1 AVENUE DES CHAMPS")
{
    Station s;
    s.id = id;
    // A degree of latitude is taken as 111.2 km: 4 km north adds about 0.036°.
    s.latitude = paris.latitude + kmNorth / 111.2;
    s.longitude = paris.longitude;
    s.address = std::move(address);
    s.city = "PARIS";
    s.postalCode = "75008";
    s.is24h = is24h;
    s.isHighway = is24h;
    // Dated one hour ago at each call, so the price stays recent whenever the test runs.
    s.prices.set({FuelType::gazole, gazole, std::chrono::system_clock::now() - 1h});
    return s;
}

// Stations 1 and 3 share the lowest price and should both be crowned; station 2 alone has another
// address, which the text search looks for.
std::vector<Station> fakeFeed()
{
    // Far enough apart at the camera's zoom for three markers.
    return {station(1, 1, 1.70, true), station(2, 4, 1.90, false, "8 RUE DE RIVOLI"),
            station(3, -2, 1.70)};
}

// The first visible item, in the visual tree, whose property has that value.
QQuickItem* findVisibleItem(QQuickItem* root, const char* property, const QVariant& value)
{
    // Children of a hidden item are not visible either, so the whole branch is skipped. This keeps
    // pages of other tabs out of the search.
    if (!root->isVisible()) return nullptr;
    if (root->property(property) == value) return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findVisibleItem(child, property, value)) return found;
    return nullptr;
}

QQuickItem* findVisibleItem(QQuickItem* root, const QString& objectName)
{
    return findVisibleItem(root, "objectName", objectName);
}

}  // namespace

// The app's window over three stations around the device in Paris: what the map, the
// station detail, the filters sheet, the list, the favourites, the settings and the place
// search show, and what their controls do.
class MapScreensQuickTest : public QObject {
    Q_OBJECT

    // Waits for a visible item whose property has that value.
    QQuickItem* itemWith(const char* property, const QVariant& value)
    {
        // The predicate below writes to this on every try, so after a timeout of two seconds it is
        // null, and callers have to check for that.
        QQuickItem* found = nullptr;
        // Popups draw in the window's overlay, which sits in the content item's tree.
        [[maybe_unused]] const bool appeared = QTest::qWaitFor(
            [&] {
                return (found = findVisibleItem(window_->contentItem(), property, value)) !=
                       nullptr;
            },
            2000);
        return found;
    }

    QQuickItem* item(const QString& name) { return itemWith("objectName", name); }

    // A property of the named item, or a note that the item never showed.
    QVariant read(const QString& name, const char* property)
    {
        // The note appears as the actual value in a failed comparison, which names the item that
        // was not there.
        QQuickItem* found = item(name);
        return found ? found->property(property) : QVariant(QStringLiteral("<no %1>").arg(name));
    }

    // Whether the crown of a marker shows.
    bool crowned(const QString& marker)
    {
        QQuickItem* found = item(marker);
        auto* crown = found ? found->findChild<QQuickItem*>(QStringLiteral("crown")) : nullptr;
        return crown && crown->isVisible();
    }

    // Waits until the sheet of that name has slid fully in.
    bool sheetOpened(const char* name)
    {
        // A popup is not an item in the visual tree, so it is looked up among the objects.
        // "opened" turns true only once the sliding has ended, while "visible" is true from its
        // start; a click made in between could miss its target.
        QObject* sheet = engine_.rootObjects().first()->findChild<QObject*>(name);
        return sheet && QTest::qWaitFor([sheet] { return sheet->property("opened").toBool(); });
    }

    // Clicks the item at that share of its width (its centre by default).
    void click(QQuickItem* target, double atWidth = 0.5)
    {
        // A failure here returns from this helper only, marking the case as failed while its next
        // lines still run.
        QVERIFY(target != nullptr);
        const QPointF point = target->mapToScene({target->width() * atWidth, target->height() / 2});
        QTest::mouseClick(window_, Qt::LeftButton, {}, point.toPoint());
    }

    // Into the item with the keyboard focus.
    void type(std::string_view text)
    {
        // Sends one press and release per character, so the text has to be plain ASCII, and a
        // field must have been clicked first.
        for (const char key : text) QTest::keyClick(window_, key);
    }

    // Once every sheet has slid out: a closing sheet still takes the clicks.
    void showTab(const char* title)
    {
        // "visible" stays true until the closing movement ends. The popup class is recognised by
        // name, without needing its private header.
        QVERIFY(QTest::qWaitFor([this] {
            const auto objects = engine_.rootObjects().first()->findChildren<QObject*>();
            return std::ranges::none_of(objects, [](QObject* object) {
                return object->inherits("QQuickPopup") && object->property("visible").toBool();
            });
        }));
        click(itemWith("text", QString::fromUtf8(title)));
    }

    // Where the earlier cases leave another fuel.
    void useGazole()
    {
        // Sets the fuel in the store directly, since the cases about filters and settings leave
        // SP98, for which no fake station has a price.
        StationFilters filters = app_->store().filters();
        filters.fuel = FuelType::gazole;
        app_->store().setFilters(filters);
    }

private slots:
    // Runs once before the cases. The services are filled in first, then moved into the app, and
    // the app is registered before the window loads, because the QML looks it up while loading.
    void initTestCase()
    {
        QVERIFY(directory_.isValid());
        DaruvelApp::Services services;
        // Settings and favourites go to a temporary directory, so the test neither reads nor
        // changes those of the user running it.
        services.configDirectory = directory_.path().toStdString();
        services.positions = std::make_unique<FixedPositionProvider>(paris);
        // The query is ignored: any place and any radius give the same three stations.
        services.fetch = [](const StationQuery&, std::stop_token) {
            return FuelAPI::Result(fakeFeed());
        };
        // Returns only the stations whose ids are asked for, so the favourites page cannot show
        // one that was not starred.
        services.favoritesFetch = [](std::vector<std::int64_t> ids, std::stop_token) {
            std::vector<Station> found;
            for (Station& s : fakeFeed())
                if (std::ranges::find(ids, s.id) != ids.end()) found.push_back(std::move(s));
            return FuelAPI::Result(std::move(found));
        };
        services.positionCheckInterval = 1ms;
        services.demo = true;
        app_ = std::make_unique<DaruvelApp>(std::move(services));
        app_->registerForQml();
        // The style has to be chosen before any QML that uses Qt Quick Controls is loaded; later
        // calls have no effect.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        window_ = testing::loadAppWindow(engine_);
        QCOMPARE(engine_.rootObjects().size(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(window_));
        // Both conditions are needed: before the first search nothing is loading either, so the
        // second alone could pass too early.
        QTRY_VERIFY(app_->startup().searchStarted() && !app_->store().isLoading());
    }

    void mapShowsMarkersCrownsAndTheSpread()
    {
        QCOMPARE(read("placeText", "text").toString(), QStringLiteral("Autour de moi"));
        QCOMPARE(read("filterBadge", "visible").toBool(), true);
        QVERIFY(item("marker_2") != nullptr);
        QVERIFY(crowned("marker_1") && crowned("marker_3") && !crowned("marker_2"));
        QCOMPARE(read("stationCount", "text").toString(), QStringLiteral("3"));
        QCOMPARE(read("minPill", "value").toString(), QString::fromUtf8("1,700 €"));
        QVERIFY(item("searchCircle") != nullptr);
        // Looked up directly, without a wait, because item() would spend its full two seconds on
        // something expected to be absent.
        QVERIFY(!findVisibleItem(window_->contentItem(), "searchHereButton"));
        // The camera frames the 10 km search: the scale shows a few kilometres.
        QTRY_VERIFY(read("scaleText", "text").toString().endsWith(QStringLiteral(" km")));
        QVERIFY(read("scaleView", "width").toDouble() > 0);
    }

    void markerTapOpensTheDetailSheet()
    {
        click(item("marker_1"));
        QVERIFY(sheetOpened("detailSheet"));
        // The feed writes addresses in capitals; the sheet shows them with only the first letter
        // of each word raised.
        QCOMPARE(read("detailAddress", "text").toString(), QStringLiteral("1 Avenue Des Champs"));
        QVERIFY(item("badge_24/24") && item("badge_Autoroute") && item("badge_Ouvert"));
        QCOMPARE(read("detailTitle", "text").toString(), QStringLiteral("Paris"));

        // Station 1 stays starred after this case, and the favourites case takes it out again.
        click(item("favoriteButton"));
        QVERIFY(app_->favorites().contains(1));
        // Closing the sheet must also clear the selection, and it leaves the window free for the
        // next case.
        QTest::keyClick(window_, Qt::Key_Escape);
        QTRY_VERIFY(!app_->screens().map()->hasSelection());
    }

    void filtersSheetAppliesItsDraft()
    {
        click(item("filtersButton"));
        QVERIFY(sheetOpened("filtersSheet"));
        QCOMPARE(read("servicesSection", "header").toString(),
                 QStringLiteral("Services requis (0)"));
        QCOMPARE(read("radiusText", "text").toString(),
                 QStringLiteral("Rayon de recherche : **10 km**"));

        // The choice goes into the sheet's draft; the store gets it with the apply button.
        click(item("fuelSegment_3"));
        click(item("applyButton"));
        QTRY_COMPARE(app_->store().filters().fuel, FuelType::sp98);
        QVERIFY(!app_->store().isLoading());  // same radius: no reload
        // With SP98 none of the three stations has a price, so the status turns to "no station"
        // without a new fetch.
        QTRY_COMPARE(item("statusNoStation") != nullptr, true);
    }

    void listShowsTheRowsAndNarrowsThemByText()
    {
        useGazole();
        showTab("Liste");
        QTRY_COMPARE(read("stationList", "count").toInt(), 3);
        QCOMPARE(read("sectionHeader", "text").toString(),
                 QStringLiteral("3 stations · Autour de moi · 10 km"));

        // The click gives the field the keyboard focus, which the typed keys depend on.
        click(item("queryField"));
        type("rivoli");
        QTRY_COMPARE(read("stationList", "count").toInt(), 1);
        QCOMPARE(read("address", "text").toString(), QStringLiteral("8 Rue De Rivoli"));
        // Cleared through the model, which also leaves the full list for the cases that follow.
        app_->stationList().setQuery({});
        QTRY_COMPARE(read("stationList", "count").toInt(), 3);
    }

    void favouritesShowTheStarredStation()
    {
        useGazole();
        // Brings the favourites to exactly station 2, whatever an earlier case starred.
        if (!app_->favorites().contains(2)) app_->favorites().toggle(2);
        if (app_->favorites().contains(1)) app_->favorites().toggle(1);
        showTab("Favoris");
        QTRY_COMPARE(read("favoritesList", "count").toInt(), 1);
        QCOMPARE(read("address", "text").toString(), QStringLiteral("8 Rue De Rivoli"));
        QVERIFY(!findVisibleItem(window_->contentItem(), "emptyState"));

        // Removed while the page is open, so the list has to empty itself and give way to the
        // message.
        app_->favorites().toggle(2);
        QTRY_COMPARE(read("favoritesList", "count").toInt(), 0);
        QVERIFY(item("emptyState") != nullptr);
    }

    void settingsChangeTheDefaultFuel()
    {
        useGazole();
        showTab("Réglages");
        // Clicked near its right end, at 90% of the width, instead of in the middle.
        click(item("fuelPicker"), 0.9);
        click(itemWith("text", QStringLiteral("SP98")));
        QTRY_COMPARE(app_->store().filters().fuel, FuelType::sp98);
        // A second store opened on the same directory reads what was saved, which shows the choice
        // reached the disk and not just the running app.
        DefaultsStore saved(directory_.path().toStdString());
        QCOMPARE(UserSettings(saved).defaultFuel(), FuelType::sp98);
    }

    void demoMarkHidesNoControl()
    {
        // Rectangles in the window's coordinates, the only ones in which items with different
        // parents can be compared.
        const auto sceneRect = [](QQuickItem* target) {
            return target->mapRectToScene({0, 0, target->width(), target->height()});
        };
        for (const char* tab : {"Liste", "Favoris", "Réglages", "Carte"}) {
            showTab(tab);
            QQuickItem* mark = item("demoMark");
            QVERIFY2(mark != nullptr, tab);
            for (const char* control :
                 {"filtersButton", "refreshButton", "placeSearchButton", "placeText"}) {
                // Not every tab has every control, so one that is not showing is skipped without
                // waiting.
                QQuickItem* shown = findVisibleItem(window_->contentItem(), control);
                QVERIFY2(!shown || !sceneRect(shown).intersects(sceneRect(mark)),
                         qPrintable(QStringLiteral("%1: %2").arg(tab, control)));
            }
        }
    }

    void placeSearchListsTownsAsTyped()
    {
        showTab("Carte");
        click(item("searchField"));
        QVERIFY(sheetOpened("placeSearchSheet"));
        // The sheet has to be fully open before this click, which puts the focus where the next
        // keys go.
        click(item("placeField"));
        type("nan");
        QVERIFY(itemWith("title", QStringLiteral("Nantes")) != nullptr);
        // Material buttons shout their labels unless told otherwise; the texts read as written.
        QQuickItem* close = itemWith("text", QStringLiteral("Fermer"));
        QVERIFY(close != nullptr);
        QVERIFY(close->property("font").value<QFont>().capitalization() != QFont::AllUppercase);
        QTest::keyClick(window_, Qt::Key_Escape);
    }

private:
    // Members are destroyed in reverse order: the QML engine goes first, then the app its bindings
    // use, and the directory last, once nothing writes to it. Moving one of them changes that
    // order.
    QTemporaryDir directory_;
    std::unique_ptr<DaruvelApp> app_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace daruvel

// A full GUI application, since the cases open a window and send it mouse and key events.
QTEST_MAIN(daruvel::MapScreensQuickTest)
#include "map_screens_quick_test.moc"
