#pragma once

#include "location/fixed_position_provider.hpp"
#include "location/position_provider.hpp"
#include "places/recent_places.hpp"
#include "settings/user_settings.hpp"

#include <memory>
#include <optional>

namespace daruvel {

// Where the device's position comes from, as chosen in Réglages: the system's positioning,
// or a place the user picked (computers rarely have a position source). It stands in front
// of the system's provider: while a place is chosen it is authorised and answers every
// request with that place. The choice is saved under "positionPlace" and read back at
// construction, so a chosen place is there from the first request. Main thread only.
class PositionChoice final : public PositionProvider {
    Q_OBJECT

public:
    // `system` becomes a child of the choice.
    PositionChoice(std::unique_ptr<PositionProvider> system, UserSettings settings,
                   QObject* parent = nullptr);
    ~PositionChoice() override;

    // Absent while the system's positioning is used.
    const std::optional<Recent>& place() const { return place_; }

    // Saves the place as the device's position. Reported as a change of authorisation, so
    // the location manager asks again and gets the place.
    void choosePlace(const Recent& place);
    // Back to the system's positioning: the chosen place stops being the device's position
    // (a delivery of no position), then the system's authorisation is reported.
    void useSystem();

    AuthorizationStatus authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    void requestLocation() override;

signals:
    void placeChanged();
    // The result of saving the choice, for the app to report a failure like any other setting's.
    void saved(std::error_code result);

private:
    void follow(const std::optional<Recent>& place);
    PositionProvider& current() const;

    PositionProvider* system_;
    UserSettings settings_;
    std::optional<Recent> place_;
    std::unique_ptr<FixedPositionProvider> chosen_;  // answers while place_ is present
};

}  // namespace daruvel
