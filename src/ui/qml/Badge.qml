import QtQuick 2.15
import Daruvel 1.0

// A small capsule label: an icon and a text in one colour, on a veil of that colour.
Rectangle {
    id: badge

    property string text
    property string systemImage
    property color tint

    implicitWidth: row.implicitWidth + 16
    implicitHeight: row.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.15)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: badge.systemImage
            font.pixelSize: Theme.caption.pixelSize + 1
            color: badge.tint
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            font.pixelSize: Theme.caption.pixelSize
            font.weight: Font.DemiBold
            color: badge.tint
        }
    }
}
