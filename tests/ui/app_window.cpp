/*
 * Runs the whole app inside a test process, with its feed, position, link opener and alert timer
 * replaced, and drives its window. One FakeFeed is shared by the search, favourites and route
 * lambdas, so an answer set later reaches all three. The constructor builds the services, then the
 * app, and loads the window last. The other methods let the event loop run while they wait, and
 * report by their result whether the expected state was reached, so tests must check it.
 */
#include "app_window.hpp"

#include "location/fixed_position_provider.hpp"
#include "ui/style/controls_style.hpp"
#include "user_input.hpp"

#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>
#include <algorithm>

namespace daruvel::testing {

using namespace std::chrono_literals;

Station freshStation(const StationTraits& traits)
{
    Station station = makeStation(traits);
    // Without a gazole trait the station stays as makeStation built it.
    if (traits.gazole)
        station.prices.set({FuelType::gazole, *traits.gazole, std::chrono::system_clock::now() - 1h});
    return station;
}

std::vector<Station> freshStationsNorth(int count, std::int64_t firstId)
{
    std::vector<Station> stations;
    // Prices start over every 20 stations while the distance keeps growing: the 1st costs 1.70 at
    // 0.1 km, the 20th 1.89 at 2.0 km, the 21st 1.70 again at 2.1 km. Past 20 stations, an order
    // by price therefore differs from one by distance.
    for (int i = 0; i < count; ++i)
        stations.push_back(freshStation({.id = firstId + i,
                                         .address = "1 RUE DE LA PAIX",
                                         .city = "PARIS",
                                         .postalCode = "75002",
                                         .gazole = 1.70 + 0.01 * (i % 20),
                                         .kmNorth = 0.1 * (i + 1)}));
    return stations;
}

AppWindow::AppWindow(FuelAPI::Result feed, QSize size,
                     const std::function<void(DaruvelApp::Services&)>& adjust)
{
    feed_->set(std::move(feed));
    auto opener = std::make_unique<RecordingOpener>();
    // Taken before the unique_ptr is moved into the services: the move changes the owner, not the
    // object's address, so opener() still reads what the app recorded.
    opener_ = opener.get();
    DaruvelApp::Services services{
        .configDirectory = directory_.path().toStdString(),
        .positions = std::make_unique<FixedPositionProvider>(paris),
        .fetch = [feed = feed_](const StationQuery&, std::stop_token) { return feed->answer(); },
        .positionCheckInterval = 1ms,
        .favoritesFetch = [feed = feed_](std::vector<std::int64_t> ids,
                                         std::stop_token) -> FuelAPI::Result {
            // A feed error is passed on as it is. Otherwise the feed's own order is kept and
            // unknown ids are left out: ids 7, 2 and 9 over a feed of 1, 2 and 7 give 2, then 7.
            auto answer = feed->answer();
            if (!answer) return answer;
            std::vector<Station> found;
            std::ranges::copy_if(*answer, std::back_inserter(found), [&](const Station& s) {
                return std::ranges::find(ids, s.id) != ids.end();
            });
            return found;
        },
        .urlOpener = std::move(opener),
        // Never the session's own timer.
        .alertTimer = {.turn =
                           [](bool on) {
                               return AlertTimerOutcome{on, std::nullopt};
                           },
                       .enabled = [] { return std::optional(false); }},
        // The straight line, and every station of the feed along it.
        .routeFetch = [feed = feed_](const TripRequest& request,
                                     std::stop_token) -> Expected<Trip, FeedError> {
            auto answer = feed->answer();
            if (!answer) return answer.error();
            Trip trip;
            trip.planned.route = straightRoute(request.from, request.to);
            trip.stations = std::move(answer).value();
            return trip;
        }};
    // Runs after all the defaults are set and before they are moved into the app, so that it can
    // replace them.
    if (adjust) adjust(services);
    app_ = std::make_unique<DaruvelApp>(std::move(services));
    // The registration and the style both have to come before loadAppWindow, since QML looks up
    // the singletons and the controls' style while it loads.
    app_->registerForQml();
    // As the app picks it: the tests name theirs in QT_QUICK_CONTROLS_STYLE.
    QQuickStyle::setStyle(chooseStartLook(std::nullopt, size, SessionEnvironment::fromProcess(),
                                          QQuickStyle::availableStyles())
                              .style);
    // Stays null when loading fails. shown() then returns false, so a test should check shown() or
    // started() before it uses the window.
    window_ = loadAppWindow(engine_);
    if (window_) window_->resize(size);
}

bool AppWindow::shown()
{
    // Active as a user's window is: the sheets' shortcuts (Esc) only reach the active window,
    // which a display without a window manager makes none of by itself.
    if (!window_) return false;
    window_->requestActivate();
    return QTest::qWaitForWindowExposed(window_) && QTest::qWaitForWindowActive(window_);
}

bool AppWindow::started()
{
    // Both conditions are needed: a store whose first search has not begun is not loading either,
    // and would pass for settled.
    return shown() &&
           QTest::qWaitFor(
               [this] { return app_->startup().searchStarted() && !app_->store().isLoading(); });
}

void AppWindow::setFeed(FuelAPI::Result answer)
{
    feed_->set(std::move(answer));
}

bool AppWindow::resize(QSize size)
{
    window_->resize(size);
    return QTest::qWaitFor([&] { return window_->contentItem()->size() == QSizeF(size); });
}

bool AppWindow::showTab(const QString& title)
{
    if (!waitForPopupsClosed(window_)) return false;
    // The tab itself, not a text of the screen shown that reads the same.
    QQuickItem* tabs = findVisibleItem(window_, QStringLiteral("tabBar"));
    // The tabs are either a bar or a sidebar, whichever is visible. With neither, the result is
    // false and nothing is tapped.
    if (!tabs) tabs = findVisibleItem(window_, QStringLiteral("tabSidebar"));
    // Searches depth first for a button with exactly this text. The type is spelled out as
    // std::function because the lambda calls itself by name, and the class is tested by its name
    // because QQuickAbstractButton is not in Qt's public headers.
    const std::function<QQuickItem*(QQuickItem*)> tabIn = [&](QQuickItem* item) -> QQuickItem* {
        if (item->inherits("QQuickAbstractButton") && item->property("text") == title) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = tabIn(child)) return found;
        return nullptr;
    };
    QQuickItem* tab = tabs ? tabIn(tabs) : nullptr;
    return tab && tap(window_, tab);
}

}  // namespace daruvel::testing
