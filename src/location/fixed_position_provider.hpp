#pragma once

#include "location/position_provider.hpp"

namespace daruvel {

// The device "is" at one place (--position LAT,LON): authorised from the start, it answers
// every request with that place, on the next turn of the event loop like a real source.
class FixedPositionProvider final : public PositionProvider {
    Q_OBJECT

public:
    explicit FixedPositionProvider(Coordinate position, QObject* parent = nullptr);

    AuthorizationStatus authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    void requestLocation() override;

private:
    Coordinate position_;
};

}  // namespace daruvel
