#include "app_window.hpp"

#include "location/fixed_position_provider.hpp"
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
    if (traits.gazole)
        station.prices.set({FuelType::gazole, *traits.gazole, std::chrono::system_clock::now() - 1h});
    return station;
}

AppWindow::AppWindow(std::vector<Station> feed, QSize size)
{
    feed_->stations = std::move(feed);
    auto opener = std::make_unique<RecordingOpener>();
    opener_ = opener.get();
    app_ = std::make_unique<DaruvelApp>(DaruvelApp::Services{
        .configDirectory = directory_.path().toStdString(),
        .positions = std::make_unique<FixedPositionProvider>(paris),
        .fetch =
            [feed = feed_](double, double, double, std::stop_token) {
                const std::lock_guard lock(feed->mutex);
                return FuelAPI::Result(feed->stations);
            },
        .positionCheckInterval = 1ms,
        .favoritesFetch =
            [feed = feed_](std::vector<std::int64_t> ids, std::stop_token) {
                const std::lock_guard lock(feed->mutex);
                std::vector<Station> found;
                std::ranges::copy_if(feed->stations, std::back_inserter(found),
                                     [&](const Station& s) {
                                         return std::ranges::find(ids, s.id) != ids.end();
                                     });
                return FuelAPI::Result(std::move(found));
            },
        .urlOpener = std::move(opener)});
    app_->registerForQml();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    window_ = loadAppWindow(engine_);
    if (window_) window_->resize(size);
}

bool AppWindow::started()
{
    return window_ && QTest::qWaitForWindowExposed(window_) &&
           QTest::qWaitFor(
               [this] { return app_->startup().searchStarted() && !app_->store().isLoading(); });
}

void AppWindow::setFeed(std::vector<Station> stations)
{
    const std::lock_guard lock(feed_->mutex);
    feed_->stations = std::move(stations);
}

bool AppWindow::resize(QSize size)
{
    window_->resize(size);
    return QTest::qWaitFor([&] { return window_->contentItem()->size() == QSizeF(size); });
}

bool AppWindow::sheetsClosed()
{
    return QTest::qWaitFor([this] {
        const auto objects = engine_.rootObjects().first()->findChildren<QObject*>();
        return std::ranges::none_of(objects, [](QObject* object) {
            return object->inherits("QQuickPopup") && object->property("visible").toBool();
        });
    });
}

bool AppWindow::showTab(const QString& title)
{
    return sheetsClosed() && tapText(window_, title);
}

}  // namespace daruvel::testing
