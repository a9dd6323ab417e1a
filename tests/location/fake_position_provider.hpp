#pragma once

#include "location/position_provider.hpp"

namespace daruvel::test {

// A position source the test drives by hand: it counts what it is asked and answers only
// when told to.
class FakePositionProvider final : public PositionProvider {
    Q_OBJECT

public:
    explicit FakePositionProvider(AuthorizationStatus status) : status_(status) {}

    AuthorizationStatus authorizationStatus() const override { return status_; }
    void requestWhenInUseAuthorization() override { ++authorizationRequests; }
    void requestLocation() override { ++locationRequests; }

    // The user's answer at the permission prompt, or a change in the system settings.
    void reportAuthorization(AuthorizationStatus status)
    {
        status_ = status;
        emit authorizationChanged();
    }
    void deliver(const std::vector<Coordinate>& positions) { emit positionsUpdated(positions); }
    void fail() { emit failed(); }

    int authorizationRequests = 0;
    int locationRequests = 0;

private:
    AuthorizationStatus status_;
};

}  // namespace daruvel::test
