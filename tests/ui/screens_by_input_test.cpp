#include "alerts/alert_database.hpp"
#include "location/fake_position_provider.hpp"
#include "model/french_format.hpp"
#include "places/recent_places.hpp"
#include "ui/shell/daruvel_app.hpp"
#include "ui/shell/startup_sheet.hpp"
#include "ui/detail/coordinate_text.hpp"
#include "app_window.hpp"
#include "ui_fixture.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <memory>
#include <tuple>

namespace daruvel {

using namespace std::chrono_literals;
using testing::findVisibleItem;
using testing::findVisibleText;
using testing::makeStation;
using testing::paris;
using testing::sceneRect;
using testing::tap;
using testing::tapText;
using testing::waitForVisibleItem;
using testing::waitForVisibleText;
using Status = PositionProvider::AuthorizationStatus;

namespace {

// The app runs on the system clock: its prices are an hour old.
Station fresh(Station station)
{
    // Each price is set again at its own value with a new time. A fuel without a price is passed
    // over, so that none is invented for it.
    for (const FuelType fuel : allFuelTypes)
        if (const auto price = station.price(fuel))
            station.prices.set({fuel, *price, std::chrono::system_clock::now() - 1h});
    return station;
}

// Priced, 1 km north of the device in Paris.
Station cheap()
{
    // The later cases count on these numbers: the id in the alert's rule, and 1.70, from which the
    // alert form proposes 1,680.
    return fresh(makeStation({.id = 1, .address = "1 RUE DE LA PAIX", .city = "PARIS",
                              .postalCode = "75002", .gazole = 1.70}));
}

// Dearer, 2 km north; out of gazole, though its last price still shows.
Station shortOfGazole()
{
    // The gazole price is kept beside the shortage on purpose: the station can then be shown with
    // both, or be hidden by the shortage filter.
    Station station = makeStation({.id = 2, .address = "8 RUE DE RIVOLI", .city = "PARIS",
                                   .postalCode = "75001", .gazole = 1.90, .kmNorth = 2});
    station.temporaryShortages = {FuelType::gazole};
    return fresh(station);
}

}  // namespace

// The app's window, at phone size, driven as a user drives it: taps, typing and swipes at
// the drawn position of what the screens show. The device is in Paris once the first case
// lets its position arrive; the feed answers what each case gives it.
class ScreensByInputTest : public QObject {
    Q_OBJECT

    QQuickItem* item(const QString& name) { return waitForVisibleItem(window_, name); }

    // Takes the title as UTF-8, since "Réglages" has an accent, and finds the tab by its drawn
    // text.
    void showTab(const char* title)
    {
        // A sheet still open or closing would lie over the tabs and take the tap.
        QVERIFY(testing::waitForPopupsClosed(window_));
        QVERIFY(tapText(window_, QString::fromUtf8(title)));
    }

    // Searches Paris again, for gazole, and waits for the feed's answer to be shown.
    void loadStations(std::vector<Station> stations)
    {
        // Starts from the filters in force and changes only the fuel, which an earlier case may
        // have switched by tapping a chip. The sort and the hiding of shortages stay as the caller
        // set them.
        StationFilters filters = app().store().filters();
        filters.fuel = FuelType::gazole;
        app().store().setFilters(filters);
        // The answer has to be in place before the search asks the feed for it.
        appWindow_.setFeed(std::move(stations));
        app().store().search(paris, QStringLiteral("Paris"), std::nullopt);
        QTRY_VERIFY(!app().store().isLoading());
    }

    // The list's rows, back at the top of the "Liste" tab's stack.
    void showList()
    {
        showTab("Liste");
        // An earlier case may have left a detail pushed over the list; with no back button shown,
        // the rows are already there.
        if (QQuickItem* back = findVisibleItem(window_, "backButton")) QVERIFY(tap(window_, back));
        QVERIFY(item("stationList") != nullptr);
    }

private slots:
    // Runs before the first case; until then window_ is null, and the helpers above need it.
    void initTestCase()
    {
        QVERIFY(appWindow_.shown());
        window_ = appWindow_.window();
    }

    // Before the position comes, the list says it is looking for it, not "0 stations".
    void listSaysItAwaitsThePosition()
    {
        // Holds only as long as no position was delivered, so this case has to stay ahead of the
        // next one.
        showTab("Liste");
        QVERIFY(waitForVisibleText(window_, QString::fromUtf8("Recherche de votre position…")));
        // The gap between the two dots is where the name of the searched place would stand: none
        // is known yet.
        QVERIFY(!findVisibleText(window_, QStringLiteral("0 stations ·  · 10 km")));
        // The next case looks at the map without choosing a tab itself.
        showTab("Carte");
    }

    // Both waiting states are checked before the position is delivered, then the same map is
    // checked after it. Every later case needs the position given here.
    void mapWaitsForThePositionBeforeAnySearch()
    {
        QVERIFY(item("statusWaiting") != nullptr);
        QVERIFY(!findVisibleItem(window_, "statusNoStation"));

        // Set before the position, because its arrival is what starts the search.
        appWindow_.setFeed(std::vector{cheap()});
        position_->deliver({paris});
        // Both halves are needed: a store that is not loading may simply not have begun its
        // search.
        QTRY_VERIFY(app().startup().searchStarted() && !app().store().isLoading());
        QVERIFY(item("minPill") != nullptr);
        QVERIFY(!findVisibleItem(window_, "statusWaiting"));
    }

    // A detail asked from outside for a station neither the search nor the feed knows says
    // so, rather than opening empty.
    void aStationOpenedFromOutsideThatIsNowhereIsSaidMissing()
    {
        // The feed holds station 1 alone, so 99 is found nowhere.
        loadStations({cheap()});
        showList();
        const auto request = StartupSheetRequest::parse(QStringLiteral("pushed:99"));
        QVERIFY(request);
        // Kept as a local until the end of the case, so that it is still there while the message
        // is awaited.
        StartupSheet sheet(app().startup(), app().store(), *app().screens().map(),
                           app().stationList(), app().stationOpener(), app().route(), *request);
        QVERIFY(waitForVisibleText(window_,
                                   QStringLiteral("La station 99 est introuvable dans le flux des prix.")));
        // showList left the list at the top of its stack, so a back button could only come from a
        // detail pushed since.
        QVERIFY(!findVisibleItem(window_, "backButton"));
    }

    // Follows a row to its detail and back again. The bar's buttons are looked up once, at the
    // start, and the back button is tapped at the end after the page has been scrolled, so the bar
    // has to stay in place meanwhile.
    void pushedDetailHasOneBarAndEveryWayThereOpens()
    {
        loadStations({cheap()});
        showList();
        QVERIFY(tap(window_, item("address")));

        QQuickItem* back = item("backButton");
        QQuickItem* star = item("favoriteButton");
        QVERIFY(back && star);
        // The way back, the title, share and star: one bar.
        QCOMPARE(back->parentItem(), star->parentItem());
        QCOMPARE(sceneRect(back).center().y(), sceneRect(star).center().y());

        // One price stored so far: no chart yet, and said so.
        QQuickItem* noHistory = testing::findItem(window_, QStringLiteral("historyEmpty"));
        // The text lies further down the page, so it is looked up wherever it is and then scrolled
        // to.
        QVERIFY(noHistory && testing::scrollIntoView(window_, noHistory));
        QCOMPARE(noHistory->property("text").toString(),
                 QString::fromUtf8("Pas encore d'historique pour ce carburant"));
        QVERIFY(!findVisibleItem(window_, "historyChart"));

        const Station station = cheap();
        // Made by the app's own formatting of coordinates, so that each link is searched for the
        // very text it should carry.
        const QString at = QString::fromStdString(coordinateText(Coordinate::of(station)));
        for (const char* way : {"Plans", "Google Maps", "Waze"}) {
            QQuickItem* row = testing::findItem(window_, QStringLiteral("goButton_%1").arg(way));
            QVERIFY2(row != nullptr, way);
            QVERIFY(testing::scrollIntoView(window_, row));
            // Emptied before each tap: what is found afterwards was opened by this row and not by
            // the one before.
            appWindow_.opener().opened.clear();
            QVERIFY(tap(window_, row));
            QVERIFY2(!appWindow_.opener().opened.isEmpty(), way);
            QVERIFY2(appWindow_.opener().opened.last().contains(at), qPrintable(appWindow_.opener().opened.last()));
        }
        // The loop ends on Waze, so the last link is its own. A way added after it in the loop
        // would break this check.
        QCOMPARE(appWindow_.opener().opened.last(), "https://www.waze.com/ul?ll=" + at + "&navigate=yes");

        QVERIFY(tap(window_, back));
        QVERIFY(item("stationList") != nullptr);
        // Tried again for a while, since the detail can still be drawn while it slides out.
        QTRY_VERIFY(!findVisibleItem(window_, "backButton"));
    }

    // The feed fails, then works again, and only the tap on the button asks for the stations anew:
    // the error going away shows that the tap did reload them.
    void retryLooksLikeAButtonAndReloads()
    {
        showList();
        appWindow_.setFeed(FeedError::badStatus(503));
        app().store().reload();
        QQuickItem* retry = item("retryButton");
        QVERIFY(retry != nullptr);

        // Filled, not a bare word on the row's white.
        auto* fill = retry->property("background").value<QQuickItem*>();
        QVERIFY(fill != nullptr);
        const auto colour = fill->property("color").value<QColor>();
        // QColor counts lightness from 0 to 255, white being 255. A fill at 200 or more would be
        // too close to the white around it, and an alpha under 255 would let that white through.
        QVERIFY2(colour.alpha() == 255 && colour.lightness() < 200, qPrintable(colour.name()));

        // Changed before the tap, or the reload would meet the 503 again.
        appWindow_.setFeed(std::vector{cheap()});
        QVERIFY(tap(window_, retry));
        QTRY_VERIFY(!app().store().hasErrorMessage() && !app().store().isLoading());
        QTRY_VERIFY(!findVisibleItem(window_, "retryButton"));
        QVERIFY(item("address") != nullptr);
    }

    void theChosenChipStaysInViewAndTheRowSaysItScrolls()
    {
        showList();
        QQuickItem* chips = item("fuelChips");
        QVERIFY(chips != nullptr);
        // The row itself stays put while its chips slide inside it, so its rectangle is taken once
        // and serves the whole case.
        const QRectF shown = sceneRect(chips);
        // Looked up at each call, so that the chip's position is the one it has now, after a swipe
        // or a choice moved the row.
        const auto chip = [&](const char* fuel) {
            return findVisibleItem(window_, QStringLiteral("fuelChip_%1").arg(fuel));
        };
        // The whole chip has to lie in the row: one cut by the edge does not count.
        const auto inView = [&](const char* fuel) {
            return chip(fuel) && shown.contains(sceneRect(chip(fuel)));
        };
        // At this width the last chips start out of view, and the mark after the row has to say
        // that there are more.
        QVERIFY(!inView("gplc"));
        QVERIFY(item("moreChipsAfter") != nullptr);

        QVERIFY(tap(window_, chip("e85")));
        QTRY_COMPARE(app().store().filters().fuel, FuelType::e85);
        QTRY_VERIFY(inView("e85"));

        // A negative distance swipes to the left, over 80% of the row's width, which brings in the
        // chips at its end.
        QVERIFY(testing::swipe(window_, chips, -shown.width() * 0.8));
        // The row glides on after the finger leaves it. A tap before it stops could land beside
        // the chip or merely halt the movement.
        QTRY_VERIFY(inView("gplc") && !chips->property("moving").toBool());
        QTRY_VERIFY(!findVisibleItem(window_, "moreChipsAfter"));
        QVERIFY(findVisibleItem(window_, "moreChipsBefore") != nullptr);
        QVERIFY(tap(window_, chip("gplc")));
        QTRY_COMPARE(app().store().filters().fuel, FuelType::gplc);

        QVERIFY(testing::swipe(window_, chips, shown.width() * 0.8));
        QTRY_VERIFY(!chips->property("moving").toBool());
        // Also leaves the shared window on gazole, the fuel the other cases use.
        QVERIFY(tap(window_, chip("gazole")));
        QTRY_COMPARE(app().store().filters().fuel, FuelType::gazole);
    }

    // The cost is absent, appears once the sort is chosen in the menu, and goes again with the
    // sort by price.
    void sortedByRealCostTheRowsShowIt()
    {
        loadStations({cheap()});
        showList();
        QVERIFY(!findVisibleItem(window_, "realCost"));
        QQuickItem* picker = item("sortPicker");
        QVERIFY(picker != nullptr);
        QVERIFY(tap(window_, picker->childItems().last()));  // its menu button
        QVERIFY(tapText(window_, QString::fromUtf8("Coût réel (trajet inclus)")));
        QTRY_COMPARE(app().store().filters().sort, SortMode::fullTank);

        // Asked of the store rather than written here as a number, so that the check is on the row
        // showing the same figure, formatted as euros.
        const auto cost = app().store().realCost(cheap());
        QVERIFY(cost.has_value());
        QQuickItem* shown = item("realCost");
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->property("text").toString(),
                 QString::fromUtf8("Coût réel : ") + QString::fromStdString(formatEuros(*cost)));

        // Read again from the store, since the menu has changed the sort since the case began. The
        // sort by price is put back for the cases that follow.
        StationFilters filters = app().store().filters();
        filters.sort = SortMode::price;
        app().store().setFilters(filters);
        QTRY_VERIFY(!findVisibleItem(window_, "realCost"));
    }

    void aShortageWithAPriceShowsInTheRowAndTheDetail()
    {
        // Set before the stations are loaded: loadStations copies the filters in force, so the
        // shortages stay shown through its search.
        StationFilters filters = app().store().filters();
        filters.hideShortages = false;
        app().store().setFilters(filters);
        loadStations({shortOfGazole()});
        showList();
        QVERIFY(item("shortage") != nullptr);
        QVERIFY(tap(window_, item("address")));
        QVERIFY(item("shortageRow") != nullptr);
        QVERIFY(tap(window_, item("backButton")));

        // The trip case further down counts on shortages being hidden: it expects one row from two
        // stations.
        filters.hideShortages = true;
        app().store().setFilters(filters);
    }

    // A full swipe takes the row away and leaves the next one as it was, not swiped open in
    // its place; a last swipe leaves the empty state.
    void swipingAFavouriteRemovesIt()
    {
        loadStations({cheap(), shortOfGazole()});
        // Toggling a station that is already a favourite would remove it, so only the missing ones
        // are toggled.
        for (const std::int64_t id : {1, 2})
            if (!app().favorites().contains(id)) app().favorites().toggle(id);
        showTab("Favoris");
        QQuickItem* list = item("favoritesList");
        QTRY_COMPARE(list->property("count").toInt(), 2);
        // Climbs from a text to the swipe delegate that holds it, as that is where the swipe's
        // state is kept; null when no parent is one.
        const auto swipedRow = [](QQuickItem* inside) {
            while (inside && !inside->inherits("QQuickSwipeDelegate")) inside = inside->parentItem();
            return inside;
        };
        QQuickItem* first = waitForVisibleText(window_, QStringLiteral("1 Rue De La Paix"));
        QVERIFY(testing::swipe(window_, first, -list->width() * 0.8));
        QTRY_VERIFY(!app().favorites().contains(1));
        QTRY_COMPARE(list->property("count").toInt(), 1);

        QQuickItem* next = waitForVisibleText(window_, QStringLiteral("8 Rue De Rivoli"));
        QVERIFY(next != nullptr);
        QObject* swipe = swipedRow(next)->property("swipe").value<QObject*>();
        // A swipe delegate's position is 0 when it is closed. The row that moved up must not have
        // taken on the position of the one swiped away.
        QTRY_COMPARE(swipe->property("position").toDouble(), 0.0);
        QVERIFY(testing::swipe(window_, next, -list->width() * 0.8));
        QTRY_VERIFY(!app().favorites().contains(2));
        QVERIFY(item("emptyState") != nullptr);
    }

    // One alert followed from end to end: proposed by the form, refused out of range, saved,
    // listed under the favourites, then swiped away and gone from the database too.
    void anAlertIsCreatedFromTheDetailListedInFavoritesAndRemoved()
    {
        loadStations({cheap()});
        showList();
        QVERIFY(tap(window_, item("address")));
        QQuickItem* create = item("createAlertButton");
        QVERIFY(create != nullptr);
        // Once the detail has slid in.
        QQuickItem* stack = create;
        while (stack && !stack->inherits("QQuickStackView")) stack = stack->parentItem();
        QVERIFY(stack != nullptr);
        // A stack view is busy while its transition runs. The button moves with the page until
        // then, and a tap aimed at its earlier place could miss it.
        QTRY_VERIFY(!stack->property("busy").toBool());
        QVERIFY(tap(window_, create));

        // Seeded 2 cts under today's 1,700 €.
        QQuickItem* price = item("alertPriceField");
        QVERIFY(price != nullptr);
        // 1,700 less 0,020 gives 1,680, written with a comma and three decimals.
        QTRY_COMPARE(price->property("text").toString(), QStringLiteral("1,680"));
        QVERIFY(waitForVisibleText(window_, QString::fromUtf8("1 Rue De La Paix, 75002 Paris")));
        QVERIFY(tap(window_, price));
        // Out of the range the command line takes: said as typed, and not saved.
        testing::pressKey(window_, Qt::Key_A, Qt::ControlModifier);
        // Takes the place of the selected 1,680, so the field holds 9 alone, well above 3,000.
        // Without the selection the digit would join the price already there.
        testing::typeText(window_, QStringLiteral("9"));
        const QString outOfRange = QString::fromUtf8(
            "Indiquez un prix entre 0,800 € et 3,000 € par litre, par exemple 1,749.");
        QVERIFY(waitForVisibleText(window_, outOfRange));
        // The refused save has to leave the form open with its message, and the list of alerts
        // empty.
        QVERIFY(tap(window_, item("saveAlertButton")));
        QVERIFY(waitForVisibleText(window_, outOfRange));
        QVERIFY(app().alerts().alerts().empty());
        // The tap on the save button may have taken the focus from the field.
        QVERIFY(tap(window_, price));
        testing::pressKey(window_, Qt::Key_A, Qt::ControlModifier);
        // The comma is read as the decimal sign: the rule checked below holds 1.65.
        testing::typeText(window_, QStringLiteral("1,65"));
        QVERIFY(!findVisibleText(window_, outOfRange));
        QVERIFY(tap(window_, item("saveAlertButton")));
        QTRY_VERIFY(!findVisibleItem(window_, "alertPriceField"));
        QVERIFY(waitForVisibleText(window_, QString::fromUtf8("Alerte créée, à retrouver dans Favoris")));
        // Exactly one: the attempt at 9 left nothing behind.
        QCOMPARE(app().alerts().alerts().size(), std::size_t{1});
        QCOMPARE(app().alerts().alerts().front().rule,
                 AlertRule(StationPriceRule{1, FuelType::gazole, 1.65}));
        // Leaves the list at the top of its tab for the cases that follow.
        QVERIFY(tap(window_, item("backButton")));

        showTab("Favoris");
        QQuickItem* row = item("alertRow");
        QVERIFY(row != nullptr);
        QVERIFY(testing::scrollIntoView(window_, row));
        QVERIFY(findVisibleText(window_, QString::fromUtf8("Gazole sous 1,650 € à la station 1 Rue De La Paix, 75002 Paris")));
        QVERIFY(testing::swipe(window_, row, -row->width() * 0.8));
        QTRY_VERIFY(app().alerts().alerts().empty());
        // A second database opened on the same directory reads what is stored, where the line
        // above sees only what the app holds in memory.
        QVERIFY(AlertDatabase(dataDirectory_.path().toStdString()).all().empty());
        QVERIFY(item("alertsEmptyState") != nullptr);
    }

    // The switch is turned on with success, then off with a failure. The second tap must leave it
    // on and show the reason.
    void theAlertsSwitchTurnsTheTimer()
    {
        showTab("Réglages");
        QQuickItem* toggle = testing::findItem(window_, "alertTimerSwitch");
        QVERIFY(toggle != nullptr);
        QVERIFY(testing::scrollIntoView(window_, toggle));
        QVERIFY(!toggle->property("checked").toBool());
        QVERIFY(tap(window_, toggle));
        // The worker sets this flag, so waiting for it first shows that the switch has begun.
        // Waiting only for the end of the work could pass before it starts.
        QTRY_VERIFY(timerOn_.load());
        QTRY_VERIFY(!app().alertTimer().busy());
        QVERIFY(toggle->property("checked").toBool());

        // Written only once the worker is done and before the next tap, as it is a plain string
        // that the worker reads.
        timerFailure_ = "systemctl introuvable";
        QVERIFY(tap(window_, toggle));
        QTRY_VERIFY(!app().alertTimer().busy());
        QVERIFY(toggle->property("checked").toBool());  // still on, and why
        QVERIFY(waitForVisibleText(window_, QStringLiteral("systemctl introuvable")) != nullptr);
    }

    // The command-line tool turns the timer while the app runs: the switch shows it once the
    // settings show again.
    void theAlertsSwitchShowsATimerTurnedElsewhere()
    {
        showTab("Réglages");
        QQuickItem* toggle = testing::findItem(window_, "alertTimerSwitch");
        QVERIFY(toggle != nullptr);
        QTRY_VERIFY(!app().alertTimer().busy());
        // Taken as found, so that the case holds whatever state the timer was left in. After the
        // case above it is on, so the switch is expected to end up off.
        const bool before = toggle->property("checked").toBool();
        timerFailure_.clear();
        // Changes what the app is told when it asks about the timer, without going through the
        // switch.
        timerOn_ = !before;
        showTab("Carte");
        showTab("Réglages");
        QTRY_COMPARE(toggle->property("checked").toBool(), !before);
    }

    // Chooses a place to stand for the device's position, checks that the search, the location and
    // the saved settings follow, then goes back to the automatic position.
    void positionIsChosenInSettingsAndSaved()
    {
        showTab("Réglages");
        QQuickItem* chosenRow = testing::findItem(window_, "chosenPlaceRow");
        QVERIFY(chosenRow != nullptr);
        QVERIFY(testing::scrollIntoView(window_, chosenRow));
        QVERIFY(tap(window_, chosenRow));
        QVERIFY(item("placeField") != nullptr);
        QVERIFY(!findVisibleItem(window_, "myLocationRow"));  // the position is what is chosen

        QVERIFY(tap(window_, item("placeField")));
        testing::typeText(window_, QStringLiteral("nan"));
        QVERIFY(tap(window_, waitForVisibleItem(window_, "title", QStringLiteral("Nantes"))));

        // Nantes lies near 47.2 degrees north and Paris near 48.9, so a margin of 0.1 tells them
        // apart.
        QTRY_VERIFY(std::abs(app().store().searchCenter().latitude - 47.2) < 0.1);
        // The chosen place counts as the user's own position, so the search does not take the name
        // of the town.
        QCOMPARE(app().store().searchedPlaceName(), QStringLiteral("Autour de moi"));
        QTRY_VERIFY(app().location().location().has_value() &&
                    std::abs(app().location().location()->latitude - 47.2) < 0.1);
        // A new store on the same directory reads the settings as they were saved, not as the app
        // holds them.
        DefaultsStore saved(appWindow_.configDirectory());
        const auto place = decodeRecents(UserSettings(saved).positionPlace());
        QCOMPARE(place.size(), std::size_t{1});
        QCOMPARE(place.front().name, std::string("Nantes"));
        QVERIFY(testing::waitForPopupsClosed(window_));
        QCOMPARE(chosenRow->property("subtitle").toString(), QStringLiteral("Nantes"));

        QVERIFY(tap(window_, item("automaticPositionRow")));
        // QTRY_VERIFY evaluates its expression again at each try, so the store is opened anew
        // every time and sees the file as it is by then.
        QTRY_VERIFY(UserSettings(saved = DefaultsStore(appWindow_.configDirectory()))
                        .positionPlace()
                        .empty());
        QCOMPARE(chosenRow->property("subtitle").toString(), QString::fromUtf8("Choisir un lieu…"));
    }

    // "Sur mon trajet": both ends chosen from the place search, the trip computed, its
    // stations ranked with where each stands on the way; a row opens its detail.
    void aTripIsComputedAndItsRowOpensTheDetail()
    {
        // Both stations are near the start of the trip, but only the one that has gazole is to be
        // ranked.
        loadStations({cheap(), shortOfGazole()});
        showTab("Trajet");
        for (const auto& [field, typed, place] :
             {std::tuple{"departureField", "paris", "Paris"}, {"arrivalField", "lyon", "Lyon"}}) {
            // Each turn opens the search from one end of the trip, types a name and picks the
            // result with that title. The sheet must be closed before the next turn, or it would
            // cover the other field.
            QVERIFY(tap(window_, item(QString::fromLatin1(field))));
            QVERIFY(tap(window_, item("placeField")));
            testing::typeText(window_, QString::fromLatin1(typed));
            QVERIFY(tap(window_, waitForVisibleItem(window_, "title", QString::fromLatin1(place))));
            QVERIFY(testing::waitForPopupsClosed(window_));
        }
        QVERIFY(tap(window_, item("computeButton")));
        // The station is 1 km north of Paris while Lyon lies to the south, so the nearest point of
        // the way is its start. Waiting for this text also waits for the trip to be computed,
        // which the row count below needs.
        QVERIFY(waitForVisibleText(window_, QStringLiteral("à 0 km du départ")) != nullptr);
        QVERIFY(item("routeLine") != nullptr);
        // The station out of gazole stays hidden, as everywhere with the default filters.
        QCOMPARE(app().route().rows()->rowCount(), 1);

        QQuickItem* address = waitForVisibleText(window_, QStringLiteral("1 Rue De La Paix"));
        QVERIFY(address != nullptr);
        QVERIFY(tap(window_, address));
        QVERIFY(item("detailAddress") != nullptr);
    }

private:
    DaruvelApp& app() { return appWindow_.app(); }

    // Not owned: the app's services own the provider. It is set while appWindow_ is being built,
    // so it has to be declared before it; declared after, its own initialiser would set it back to
    // null.
    test::FakePositionProvider* position_ = nullptr;
    // Declared before appWindow_, which uses its path when it is built, and so removed only after
    // the window is gone.
    QTemporaryDir dataDirectory_;
    // The alert timer's state; what its next switch fails with, when it does. Set before a tap,
    // read by the switch's worker.
    std::atomic<bool> timerOn_ = false;
    std::string timerFailure_;
    // Only a delivered position ends the start-up wait.
    testing::AppWindow appWindow_{
        std::vector<Station>{}, {390, 844}, [this](auto& services) {
            // The provider goes to the services, and position_ keeps its address so that a case
            // can deliver a position later.
            services.positions = std::unique_ptr<PositionProvider>(
                position_ = new test::FakePositionProvider(Status::authorizedWhenInUse));
            // Long enough that no periodic check is expected to fall in the middle of the cases.
            services.positionCheckInterval = 1h;
            services.dataDirectory = dataDirectory_.path().toStdString();
            // Answers with the state the timer is in afterwards and, on failure, the reason. A
            // failure leaves timerOn_ as it was, so the switch is told the old state.
            services.alertTimer = {.turn = [this](bool on) -> AlertTimerOutcome {
                                       if (!timerFailure_.empty())
                                           return {timerOn_.load(), timerFailure_};
                                       timerOn_ = on;
                                       return {on, std::nullopt};
                                   },
                                   .enabled = [this] { return std::optional(timerOn_.load()); }};
        }};
    QQuickWindow* window_ = nullptr;
};

}  // namespace daruvel

// Supplies the main function. The moc file is included after it because the Q_OBJECT class is
// defined in a source file and not in a header.
QTEST_MAIN(daruvel::ScreensByInputTest)
#include "screens_by_input_test.moc"
