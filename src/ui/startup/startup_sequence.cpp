#include "ui/startup/startup_sequence.hpp"

namespace daruvel {

StartupSequence::StartupSequence(StationStore& store, LocationManager& location,
                                 std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), store_(store), location_(location)
{
    wait_.setInterval(interval);
    connect(&wait_, &QTimer::timeout, this, &StartupSequence::checkPosition);
}

void StartupSequence::rootViewShown()
{
    // Set before any waiting, so that a second showing during the wait does nothing.
    if (didInitialLoad_) return;
    didInitialLoad_ = true;
    emit didInitialLoadChanged();

    // Only changes after this showing count; the position at this moment is the wait's job.
    connect(&location_, &LocationManager::locationChanged, this,
            &StartupSequence::onLocationChanged);
    location_.request();
    checkPosition();
}

void StartupSequence::onLocationChanged()
{
    syncReferenceLocation();
    // A fix during the wait ends it at once: a place chosen in Réglages answers on the next
    // turn of the event loop, and is searched without a pause.
    if (wait_.isActive() && location_.location()) {
        wait_.stop();
        startSearch(location_.location());
    }
}

void StartupSequence::checkPosition()
{
    const std::optional<Coordinate> position = location_.location();
    if (position || waits_ == positionWaits) {
        wait_.stop();
        startSearch(position);
        return;
    }
    if (!wait_.isActive()) wait_.start();
    ++waits_;
}

void StartupSequence::startSearch(const std::optional<Coordinate>& position)
{
    if (position) {
        store_.setReferenceLocation(position);
        store_.search(*position, QStringLiteral("Autour de moi"), std::nullopt);
    } else {
        store_.search(defaultCenter, QStringLiteral("Paris"), std::nullopt);
    }
    searchStarted_ = true;
    emit searchStartedChanged();
}

void StartupSequence::syncReferenceLocation()
{
    // A delivery of no position keeps the last known one.
    if (const std::optional<Coordinate> position = location_.location())
        store_.setReferenceLocation(position);
}

}  // namespace daruvel
