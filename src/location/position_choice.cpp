/*
 * Answers as a position provider on behalf of one of two others: the system's, or a fixed one
 * built from the chosen place. Requests go to whichever current() returns, and signals come back
 * from that one alone. follow() makes the switch without emitting anything, so choosePlace and
 * useSystem save first, switch, and only then send the signals.
 */
#include "location/position_choice.hpp"

namespace daruvel {

namespace {

// The place is stored as a list of recent places holding exactly one entry; with none or several,
// the system's positioning is used.
std::optional<Recent> savedPlace(const UserSettings& settings)
{
    std::vector<Recent> saved = decodeRecents(settings.positionPlace());
    if (saved.size() != 1) return std::nullopt;
    return std::move(saved.front());
}

}  // namespace

PositionChoice::PositionChoice(std::unique_ptr<PositionProvider> system, UserSettings settings,
                               QObject* parent)
    : PositionProvider(parent), system_(system.release()), settings_(settings)
{
    system_->setParent(this);
    // The system's reports count only while no place is chosen.
    connect(system_, &PositionProvider::authorizationChanged, this, [this] {
        // place_ is read when the signal arrives, not when the request was made, so a late system
        // answer is dropped once a place is chosen.
        if (!place_) emit authorizationChanged();
    });
    connect(system_, &PositionProvider::positionsUpdated, this,
            [this](const std::vector<Coordinate>& positions) {
                if (!place_) emit positionsUpdated(positions);
            });
    connect(system_, &PositionProvider::failed, this, [this] {
        if (!place_) emit failed();
    });
    follow(savedPlace(settings_));
}

PositionChoice::~PositionChoice() = default;

void PositionChoice::choosePlace(const Recent& place)
{
    emit saved(settings_.setPositionPlace(encodeRecents({place})));
    // Switched before the signals, so a request made in answer to them reaches the new place.
    follow(place);
    emit placeChanged();
    emit authorizationChanged();
}

void PositionChoice::useSystem()
{
    emit saved(settings_.setPositionPlace({}));
    follow(std::nullopt);
    emit placeChanged();
    // The old position is cleared before the authorisation is reported, so the clearing cannot
    // follow the answer to a request which that report sets off.
    emit positionsUpdated({});
    emit authorizationChanged();
}

PositionProvider::AuthorizationStatus PositionChoice::authorizationStatus() const
{
    return current().authorizationStatus();
}

void PositionChoice::requestWhenInUseAuthorization()
{
    current().requestWhenInUseAuthorization();
}

void PositionChoice::requestLocation()
{
    current().requestLocation();
}

void PositionChoice::follow(const std::optional<Recent>& place)
{
    place_ = place;
    // Dropping the previous place's provider drops its pending answer too.
    chosen_.reset();
    if (!place_) return;
    chosen_ = std::make_unique<FixedPositionProvider>(Coordinate{place_->lat, place_->lon});
    connect(chosen_.get(), &PositionProvider::authorizationChanged, this,
            &PositionProvider::authorizationChanged);
    connect(chosen_.get(), &PositionProvider::positionsUpdated, this,
            &PositionProvider::positionsUpdated);
}

PositionProvider& PositionChoice::current() const
{
    return chosen_ ? static_cast<PositionProvider&>(*chosen_) : *system_;
}

}  // namespace daruvel
