#include "location/location_manager.hpp"

namespace daruvel {

LocationManager::LocationManager(std::unique_ptr<PositionProvider> provider, QObject* parent)
    : QObject(parent), provider_(provider.release())
{
    provider_->setParent(this);
    // Read before listening, as the platform's own manager is read before it gets a delegate.
    authorization_ = provider_->authorizationStatus();
    connect(provider_, &PositionProvider::authorizationChanged, this,
            &LocationManager::onAuthorizationChanged);
    connect(provider_, &PositionProvider::positionsUpdated, this,
            &LocationManager::onPositionsUpdated);
    // A failure keeps the last position and tells no one: callers time out on their own.
}

void LocationManager::request()
{
    if (authorization_ == AuthorizationStatus::notDetermined)
        provider_->requestWhenInUseAuthorization();
    else if (isAuthorized(authorization_))
        provider_->requestLocation();
}

void LocationManager::onAuthorizationChanged()
{
    authorization_ = provider_->authorizationStatus();
    emit authorizationChanged();
    // Any report while authorised asks for a fix, so granting at the prompt leads to one.
    if (isAuthorized(authorization_)) provider_->requestLocation();
}

void LocationManager::onPositionsUpdated(const std::vector<Coordinate>& positions)
{
    location_ = positions.empty() ? std::nullopt : std::optional(positions.back());
    emit locationChanged();
}

}  // namespace daruvel
