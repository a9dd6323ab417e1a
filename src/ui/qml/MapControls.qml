import QtQuick 2.15
import QtQuick.Controls 2.15
import QtLocation 5.15
import Daruvel 1.0

// The map's own controls: back to the device, north up when turned, and the scale.
Column {
    id: controls

    property Map map
    property MapScreenModel model
    readonly property var scaleBar: {
        // Re-read whenever the camera moves.
        map.zoomLevel; map.center; map.width
        const left = map.toCoordinate(Qt.point(0, map.height / 2), false)
        const right = map.toCoordinate(Qt.point(map.width, map.height / 2), false)
        return model.scaleBar(left, right, map.width, 90)
    }

    spacing: 8

    RoundButton {
        objectName: "userLocationButton"
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        Accessible.name: "Ma position"
        anchors.right: parent.right
        enabled: controls.model.devicePosition.isValid
        onClicked: controls.map.center = controls.model.devicePosition

        FocusFrame { radius: width / 2 }

        contentItem: SymbolIcon {
            symbol: "location.fill"
            font.pixelSize: 20
            color: Theme.accent
        }
    }

    RoundButton {
        objectName: "compass"
        ToolTip.visible: hovered
        ToolTip.text: Accessible.name
        Accessible.name: "Boussole : remettre le nord en haut"
        anchors.right: parent.right
        visible: controls.map.bearing !== 0
        onClicked: controls.map.bearing = 0

        FocusFrame { radius: width / 2 }

        contentItem: Text {
            text: "N"
            font: Theme.headline
            color: Theme.red
            horizontalAlignment: Text.AlignHCenter
            rotation: -controls.map.bearing
        }
    }

    // On a card of its own: the markers pass under it, never across it.
    Rectangle {
        objectName: "scaleView"
        anchors.right: parent.right
        visible: controls.scaleBar.width > 0
        width: scale.implicitWidth + 12
        height: scale.implicitHeight + 8
        radius: 6
        color: Theme.material

        Column {
            id: scale

            anchors.centerIn: parent

            Text {
                objectName: "scaleText"
                anchors.right: parent.right
                text: controls.scaleBar.text
                font: Theme.caption2
                color: Theme.primary
            }
            Rectangle {
                anchors.right: parent.right
                width: controls.scaleBar.width
                height: 3
                color: Theme.primary
            }
        }
    }
}
