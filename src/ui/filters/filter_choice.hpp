#pragma once

#include <QMetaType>
#include <QString>

namespace daruvel {

// One service or brand the filters sheet offers, as QML reads it: whether it is chosen.
struct FilterChoice {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString name;
    QString symbol;  // none for a brand
    bool selected = false;

    friend bool operator==(const FilterChoice&, const FilterChoice&) = default;
};

}  // namespace daruvel

Q_DECLARE_METATYPE(daruvel::FilterChoice)
