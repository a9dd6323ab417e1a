import QtQuick 2.15
import Daruvel 1.0

ScreenPlaceholder {
    objectName: "StationListScreen"
    title: "Liste"

    FuelChips {
        width: parent.width
        height: 40
    }
}
