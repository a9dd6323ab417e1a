#pragma once

#include "location/position_choice.hpp"
#include "state/station_store.hpp"

#include <QGeoCoordinate>
#include <QObject>
#include <QString>

namespace daruvel {

// The "Position" section of Réglages: the system's positioning, or a place chosen with the
// place search. Choosing a place makes it the device's position and searches around it, as
// "Autour de moi" does. Main thread only.
class PositionSettingModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isAutomatic READ isAutomatic NOTIFY changed)
    // The chosen place's name; while none is chosen, the invitation to choose one.
    Q_PROPERTY(QString placeText READ placeText NOTIFY changed)

public:
    static constexpr char choosePlaceText[] = "Choisir un lieu…";

    // The choice and the store must outlive the model.
    PositionSettingModel(PositionChoice& choice, StationStore& store, QObject* parent = nullptr);

    bool isAutomatic() const { return !choice_.place(); }
    QString placeText() const;

    Q_INVOKABLE void useSystem();
    Q_INVOKABLE void choosePlace(const QGeoCoordinate& coordinate, const QString& name);

signals:
    void changed();

private:
    PositionChoice& choice_;
    StationStore& store_;
};

}  // namespace daruvel
