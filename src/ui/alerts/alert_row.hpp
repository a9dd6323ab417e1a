#pragma once

#include <QMetaType>
#include <QString>

namespace daruvel {

// One alert of the list, as QML reads it.
struct AlertRow {
    Q_GADGET
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(QString kindText MEMBER kindText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString stateText MEMBER stateText)
    Q_PROPERTY(bool fired MEMBER fired)
    Q_PROPERTY(bool editable MEMBER editable)

public:
    qint64 id = 0;
    QString kindText;   // "Prix à une station", "Prix autour d'un lieu", "Fin de rupture"
    QString title;      // "SP95-E10 sous 1,750 € à la station 44000001"
    QString stateText;  // "déclenchée il y a 2 h à 1,739 €", "pas encore vérifiée"
    bool fired = false;
    bool editable = false;  // has a threshold

    friend bool operator==(const AlertRow&, const AlertRow&) = default;
};

}  // namespace daruvel

Q_DECLARE_METATYPE(daruvel::AlertRow)
