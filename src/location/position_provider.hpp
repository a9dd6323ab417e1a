#pragma once

#include "model/coordinate.hpp"

#include <QObject>
#include <vector>

namespace daruvel {

// A source of device positions shaped like the phone platforms' location managers: it knows
// whether the user lets the app locate the device, can ask for that permission, and answers
// each one-shot request with one positionsUpdated or one failed. It never tracks
// continuously. Signals are emitted on the provider's thread, after the call that caused
// them has returned.
class PositionProvider : public QObject {
    Q_OBJECT

public:
    enum class AuthorizationStatus {
        notDetermined,
        restricted,
        denied,
        authorizedAlways,
        authorizedWhenInUse,
    };
    Q_ENUM(AuthorizationStatus)

    using QObject::QObject;

    virtual AuthorizationStatus authorizationStatus() const = 0;

    // The answer arrives as authorizationChanged.
    virtual void requestWhenInUseAuthorization() = 0;

    // One fix at about a hundred metres, or a failure.
    virtual void requestLocation() = 0;

signals:
    void authorizationChanged();
    // Oldest first; the last one is the most recent.
    void positionsUpdated(const std::vector<daruvel::Coordinate>& positions);
    void failed();
};

inline bool isAuthorized(PositionProvider::AuthorizationStatus status)
{
    return status == PositionProvider::AuthorizationStatus::authorizedAlways ||
           status == PositionProvider::AuthorizationStatus::authorizedWhenInUse;
}

}  // namespace daruvel
