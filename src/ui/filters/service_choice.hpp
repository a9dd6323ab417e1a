#pragma once

#include <QMetaType>
#include <QString>

namespace daruvel {

// One service the filters sheet offers, as QML reads it: whether stations must have it.
struct ServiceChoice {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString name;
    QString symbol;
    bool selected = false;

    friend bool operator==(const ServiceChoice&, const ServiceChoice&) = default;
};

}  // namespace daruvel

Q_DECLARE_METATYPE(daruvel::ServiceChoice)
