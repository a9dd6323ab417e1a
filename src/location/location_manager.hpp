#pragma once

#include "location/position_provider.hpp"
#include "model/coordinate.hpp"
#include "state/meta_types.hpp"

#include <QObject>
#include <memory>
#include <optional>

namespace daruvel {

// The device's position, taken once when asked, after asking the user's permission when it
// is still undecided. Positions only come from one-shot requests; failures are silent and
// leave the last position in place, so callers wait a few seconds and fall back.
// Main thread only.
class LocationManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(std::optional<daruvel::Coordinate> location READ location NOTIFY locationChanged)
    Q_PROPERTY(daruvel::PositionProvider::AuthorizationStatus authorization READ authorization
                   NOTIFY authorizationChanged)

public:
    using AuthorizationStatus = PositionProvider::AuthorizationStatus;

    // The provider becomes a child of the manager.
    explicit LocationManager(std::unique_ptr<PositionProvider> provider, QObject* parent = nullptr);

    // The last position delivered; absent until then, or after a delivery of no position.
    std::optional<Coordinate> location() const { return location_; }
    AuthorizationStatus authorization() const { return authorization_; }

    // Asks for permission when undecided, for one fix when authorised, nothing otherwise.
    Q_INVOKABLE void request();

signals:
    // On every assignment, equal values included.
    void locationChanged();
    void authorizationChanged();

private:
    void onAuthorizationChanged();
    void onPositionsUpdated(const std::vector<Coordinate>& positions);

    PositionProvider* provider_;
    std::optional<Coordinate> location_;
    AuthorizationStatus authorization_;
};

}  // namespace daruvel
