#pragma once

#include "location/location_manager.hpp"
#include "model/coordinate.hpp"
#include "state/station_store.hpp"

#include <QObject>
#include <QTimer>
#include <chrono>

namespace daruvel {

// The root view's first showing: ask for the device position, check for it every 200 ms up
// to 25 times without blocking (a fix delivered in between ends the wait at once), then
// search around the device ("Autour de moi") or, with no fix, around Paris; from then on copy every present device position into the store's
// referenceLocation, never moving the search centre. Main thread only.
class StartupSequence : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool didInitialLoad READ didInitialLoad NOTIFY didInitialLoadChanged)
    Q_PROPERTY(bool searchStarted READ searchStarted NOTIFY searchStartedChanged)

public:
    static constexpr std::chrono::milliseconds positionCheckInterval{200};
    static constexpr int positionWaits = 25;
    static constexpr Coordinate defaultCenter{48.8566, 2.3522};

    // The interval is the wait between position checks; tests shorten it.
    StartupSequence(StationStore& store, LocationManager& location,
                    std::chrono::milliseconds interval = positionCheckInterval,
                    QObject* parent = nullptr);

    bool didInitialLoad() const { return didInitialLoad_; }
    bool searchStarted() const { return searchStarted_; }

    // The root view is shown: runs the sequence the first time, does nothing after.
    Q_INVOKABLE void rootViewShown();

signals:
    void didInitialLoadChanged();
    // The start-up search has been handed to the store.
    void searchStartedChanged();

private:
    void checkPosition();
    void onLocationChanged();
    void startSearch(const std::optional<Coordinate>& position);
    void syncReferenceLocation();

    StationStore& store_;
    LocationManager& location_;
    QTimer wait_;
    int waits_ = 0;
    bool didInitialLoad_ = false;
    bool searchStarted_ = false;
};

}  // namespace daruvel
