#pragma once

#include "location/position_provider.hpp"

#include <optional>
#include <string_view>

namespace daruvel {

// The device "is" at one place (--position LAT,LON): authorised from the start, it answers
// every request with that place, on the next turn of the event loop like a real source.
class FixedPositionProvider final : public PositionProvider {
    Q_OBJECT

public:
    explicit FixedPositionProvider(Coordinate position, QObject* parent = nullptr);

    // "48.8566,2.3522": decimal degrees, latitude first; absent when not a place on Earth.
    static std::optional<Coordinate> parse(std::string_view text);

    AuthorizationStatus authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    void requestLocation() override;

private:
    Coordinate position_;
};

}  // namespace daruvel
