/*
 * Answers both requests from the stored coordinate through zero-delay timers bound to the
 * provider, so the signals come after the requesting call has returned, and not at all if the
 * provider is destroyed before then.
 */
#include "location/fixed_position_provider.hpp"

#include <QTimer>

namespace daruvel {

FixedPositionProvider::FixedPositionProvider(Coordinate position, QObject* parent)
    : PositionProvider(parent), position_(position)
{
}

PositionProvider::AuthorizationStatus FixedPositionProvider::authorizationStatus() const
{
    return AuthorizationStatus::authorizedWhenInUse;
}

void FixedPositionProvider::requestWhenInUseAuthorization()
{
    // Already granted; a platform still reports the status it has.
    QTimer::singleShot(0, this, &PositionProvider::authorizationChanged);
}

void FixedPositionProvider::requestLocation()
{
    QTimer::singleShot(0, this, [this] { emit positionsUpdated({position_}); });
}

}  // namespace daruvel
