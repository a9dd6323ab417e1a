#pragma once

#include <QMetaType>
#include <QString>

namespace daruvel {

// The map's scale bar, as QML reads it: a round distance and the width it spans on screen.
struct ScaleBar {
    Q_GADGET
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(double width MEMBER width)

public:
    QString text;      // "500 m", "2 km"
    double width = 0;  // in pixels; 0 when the map gives no span to measure

    friend bool operator==(const ScaleBar&, const ScaleBar&) = default;
};

}  // namespace daruvel

Q_DECLARE_METATYPE(daruvel::ScaleBar)
