#pragma once

#include "model/station.hpp"
#include "ui/daruvel_app.hpp"
#include "ui_fixture.hpp"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSize>
#include <QTemporaryDir>
#include <memory>
#include <mutex>
#include <vector>

namespace daruvel::testing {

// makeStation's station with its gazole priced an hour before now on the real clock, which the
// app reads: fresh enough for its default filters.
Station freshStation(const StationTraits& traits);

// The app as a user starts it, over a feed that answers every search (and the favourites) from
// a fixed list of stations: fresh settings, the device fixed in Paris, links recorded instead
// of opened, the window at the given size. One per process: QML's singletons are the app's.
class AppWindow {
public:
    explicit AppWindow(std::vector<Station> feed, QSize size = {390, 844});

    // The window is shown and the first search around the device has settled.
    [[nodiscard]] bool started();

    DaruvelApp& app() { return *app_; }
    QQuickWindow* window() { return window_; }
    RecordingOpener& opener() { return *opener_; }

    // What the feed answers from the next search on.
    void setFeed(std::vector<Station> stations);
    // Resizes the window and waits until its content has taken the new size.
    [[nodiscard]] bool resize(QSize size);
    // Once no sheet is open or closing, taps the tab of that title.
    [[nodiscard]] bool showTab(const QString& title);
    // Waits until no sheet is open or closing (a closing sheet still takes the taps).
    [[nodiscard]] bool sheetsClosed();

private:
    struct Feed {
        std::mutex mutex;
        std::vector<Station> stations;
    };

    QTemporaryDir directory_;
    std::shared_ptr<Feed> feed_ = std::make_shared<Feed>();
    RecordingOpener* opener_ = nullptr;  // owned by the app
    std::unique_ptr<DaruvelApp> app_;
    QQmlApplicationEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace daruvel::testing
