import QtQuick 2.15
import Daruvel 1.0

// A station's price on the map: a coloured capsule over a pointer whose tip is the station.
// The cheapest wear a crown; the selected one is larger with a thicker outline. A cluster of
// stations too close to tell apart shows how many it holds before their lowest price.
Item {
    id: marker

    property string priceText
    property color color
    property bool isBest
    property bool isSelected
    property int memberCount: 1
    property string accessibleName

    signal tapped

    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight

    Column {
        id: body

        spacing: 0
        scale: marker.isSelected ? 1.25 : 1
        transformOrigin: Item.Center

        // A critically damped spring of 0.25 s settles like this curve.
        Behavior on scale {
            NumberAnimation { duration: 250; easing.type: Easing.OutCubic }
        }

        Rectangle {
            id: capsule

            anchors.horizontalCenter: parent.horizontalCenter
            // A shadow drawn as a shape: a blurred layer a marker costs a texture and a shader
            // pass each frame, which dozens of markers on a software renderer cannot afford.
            Rectangle {
                z: -1
                x: -0.5
                y: 1
                width: parent.width + 1
                height: parent.height + 0.5
                radius: height / 2
                color: Qt.rgba(0, 0, 0, 0.22)
            }
            width: label.implicitWidth + 12
            height: label.implicitHeight + 8
            radius: height / 2
            color: marker.color
            border.color: "white"
            border.width: marker.isSelected ? 2.5 : 1.2

            Row {
                id: label

                anchors.centerIn: parent
                spacing: 3

                Rectangle {
                    objectName: "memberCount"
                    visible: marker.memberCount > 1
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(height, countText.implicitWidth + 6)
                    height: countText.implicitHeight + 2
                    radius: height / 2
                    color: "white"

                    Text {
                        id: countText

                        anchors.centerIn: parent
                        text: marker.memberCount
                        font.pixelSize: 11
                        font.bold: true
                        color: marker.color
                    }
                }
                SymbolIcon {
                    objectName: "crown"
                    visible: marker.isBest
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "crown.fill"
                    font.pixelSize: 9
                    font.bold: true
                    color: "white"
                }
                Text {
                    objectName: "price"
                    text: marker.priceText
                    font.pixelSize: 12
                    font.bold: true
                    color: "white"
                }
            }
        }
        // The pointer: a square turned on its corner whose upper half hides under the capsule.
        // A square, not a drawn path: a shape a marker costs a path and its own render pass.
        Item {
            objectName: "pointer"
            anchors.horizontalCenter: parent.horizontalCenter
            z: -1
            width: 10
            height: width / 2

            Rectangle {
                x: (parent.width - width) / 2
                y: -height / 2
                width: parent.width / Math.SQRT2
                height: width
                rotation: 45
                antialiasing: true
                color: marker.color
            }
        }
    }

    // Takes the press, so of overlapping markers only the one drawn on top opens.
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: marker.accessibleName + ", " + marker.priceText + " €"
        Accessible.onPressAction: marker.tapped()
        onClicked: marker.tapped()
    }
}
