#include "location/qt_position_provider.hpp"

#include <QGeoPositionInfoSource>
#include <QTimer>
#include <utility>

namespace daruvel {

namespace {

// At the next turn of the event loop, unless `context` is gone by then.
template <class Function>
void later(const QObject* context, Function function)
{
    QTimer::singleShot(0, context, std::move(function));
}

}  // namespace

QtPositionProvider::QtPositionProvider(QObject* parent)
    : QtPositionProvider(QGeoPositionInfoSource::createDefaultSource(nullptr), parent)
{
}

QtPositionProvider::QtPositionProvider(QGeoPositionInfoSource* source, QObject* parent)
    : PositionProvider(parent),
      source_(source),
      status_(source ? AuthorizationStatus::authorizedWhenInUse : AuthorizationStatus::denied)
{
    if (!source_) return;
    source_->setParent(this);
    // Street level (GeoClue2) or the network provider: the coarse fix the app needs.
    source_->setPreferredPositioningMethods(QGeoPositionInfoSource::NonSatellitePositioningMethods);

    // Each answer is passed on at the next turn of the event loop, so that none arrives
    // inside requestLocation() even from a source that fails at once.
    connect(source_, &QGeoPositionInfoSource::positionUpdated, this,
            [this](const QGeoPositionInfo& info) {
                const auto coordinate = info.coordinate();
                later(this,
                      [this, position = Coordinate{coordinate.latitude(), coordinate.longitude()}] {
                          emit positionsUpdated({position});
                      });
            });
    connect(source_, &QGeoPositionInfoSource::updateTimeout, this,
            [this] { later(this, [this] { emit failed(); }); });
    connect(source_, QOverload<QGeoPositionInfoSource::Error>::of(&QGeoPositionInfoSource::error),
            this, [this](QGeoPositionInfoSource::Error error) {
                later(this, [this, denied = error == QGeoPositionInfoSource::AccessError] {
                    if (denied && status_ != AuthorizationStatus::denied) {
                        status_ = AuthorizationStatus::denied;
                        emit authorizationChanged();
                    }
                    emit failed();
                });
            });
}

PositionProvider::AuthorizationStatus QtPositionProvider::authorizationStatus() const
{
    return status_;
}

void QtPositionProvider::requestWhenInUseAuthorization()
{
    // Nothing to ask: report the status already known.
    later(this, [this] { emit authorizationChanged(); });
}

void QtPositionProvider::requestLocation()
{
    if (source_)
        source_->requestUpdate();
    else
        later(this, [this] { emit failed(); });
}

}  // namespace daruvel
