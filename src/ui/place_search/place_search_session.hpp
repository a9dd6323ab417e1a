#pragma once

#include "location/place_search_model.hpp"

#include <QGeoCoordinate>
#include <QObject>
#include <QString>
#include <memory>

namespace daruvel {

// One opening of the place search sheet: its model, and the chosen place handed to the
// screen that opened it as a coordinate QML can use.
class PlaceSearchSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(daruvel::PlaceSearchModel* model READ model CONSTANT)

public:
    // The model becomes a child of the session.
    explicit PlaceSearchSession(std::unique_ptr<PlaceSearchModel> model, QObject* parent = nullptr);

    PlaceSearchModel* model() const { return model_; }

signals:
    // A place was chosen; the screen searches around it. The sheet closes on the model's
    // closeRequested.
    void chosen(const QGeoCoordinate& coordinate, const QString& name);

private:
    PlaceSearchModel* model_;
};

}  // namespace daruvel
