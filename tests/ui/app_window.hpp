#pragma once

#include "model/station.hpp"
#include "ui/shell/daruvel_app.hpp"
#include "ui_fixture.hpp"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>
#include <memory>
#include <functional>
#include <vector>

namespace daruvel::testing {

// makeStation's station with its gazole priced an hour before now on the real clock, which the
// app reads: fresh enough for its default filters.
Station freshStation(const StationTraits& traits);

// `count` fresh stations north of the device, 100 m apart, their ids from `firstId` on.
std::vector<Station> freshStationsNorth(int count, std::int64_t firstId = 1);

// The app as a user starts it, over a feed that answers every search (the favourites, and a
// trip along the straight line) with what it was last given: fresh settings, the device fixed
// in Paris, links recorded instead of opened, an alert timer that switches without systemd, the
// window at the given size. `adjust` changes the app's services before it starts (another
// position, place search, a data folder). One per process: QML's singletons are the app's.
class AppWindow {
public:
    explicit AppWindow(FuelAPI::Result feed, QSize size = {390, 844},
                       const std::function<void(DaruvelApp::Services&)>& adjust = {});

    // The window is shown.
    [[nodiscard]] bool shown();
    // The window is shown and the first search around the device has settled.
    [[nodiscard]] bool started();

    DaruvelApp& app() { return *app_; }
    QQuickWindow* window() { return window_; }
    RecordingOpener& opener() { return *opener_; }
    // Where the app keeps its settings.
    std::string configDirectory() const { return directory_.path().toStdString(); }

    // What the feed answers from the next search on.
    void setFeed(FuelAPI::Result answer);
    // Resizes the window and waits until its content has taken the new size.
    [[nodiscard]] bool resize(QSize size);
    // Once no sheet is open or closing, taps the tab of that title.
    [[nodiscard]] bool showTab(const QString& title);

private:
    QTemporaryDir directory_;
    std::shared_ptr<FakeFeed> feed_ = std::make_shared<FakeFeed>();
    RecordingOpener* opener_ = nullptr;  // owned by the app
    std::unique_ptr<DaruvelApp> app_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace daruvel::testing
