#pragma once

#include "location/position_provider.hpp"

class QGeoPositionInfoSource;

namespace daruvel {

// Positions from Qt Positioning (GeoClue2 on Linux). Qt has no permission prompt: a device
// without a position source, or whose source refuses access, reads as denied; otherwise the
// app counts as authorised while in use. Only one-shot updates are ever asked for.
class QtPositionProvider final : public PositionProvider {
    Q_OBJECT

public:
    // The system's default source, if there is one.
    explicit QtPositionProvider(QObject* parent = nullptr);
    // `source` may be null (no positioning here); the provider takes it as a child.
    explicit QtPositionProvider(QGeoPositionInfoSource* source, QObject* parent = nullptr);

    AuthorizationStatus authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    void requestLocation() override;

private:
    QGeoPositionInfoSource* source_;
    AuthorizationStatus status_;
};

}  // namespace daruvel
