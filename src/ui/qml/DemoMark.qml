import QtQuick 2.15
import Daruvel 1.0

// Shown while the app reads the local demo feed, whose prices are made up: beside the large
// title of a screen, inside the map's search field.
Rectangle {
    objectName: "demoMark"
    visible: App.isDemo
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Theme.orange

    Text {
        id: label

        anchors.centerIn: parent
        text: "Démo"
        font.pixelSize: Theme.caption.pixelSize
        font.weight: Font.DemiBold
        color: "white"
    }
}
