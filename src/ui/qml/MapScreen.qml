import QtQuick 2.15
import Daruvel 1.0

ScreenPlaceholder {
    objectName: "MapScreen"
    title: "Carte"

    FuelChips {
        width: parent.width
        height: 40
    }
}
