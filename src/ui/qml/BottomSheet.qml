import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A sheet from the bottom at a medium or a large height, with a drag indicator: drag it up
// for large, down for medium, and down again (or swipe the sheet away) to close. On a wide
// window it keeps a readable width in the middle instead of spanning the window.
Drawer {
    id: sheet

    property bool large: !mediumAllowed
    property bool mediumAllowed: true
    default property alias content: body.data

    edge: Qt.BottomEdge
    dragMargin: 0  // opened by its button only; a swipe down still closes it
    parent: Overlay.overlay
    width: parent ? Math.min(parent.width, Kirigami.Units.gridUnit * 36) : 0
    x: parent ? (parent.width - width) / 2 : 0
    height: parent ? parent.height * (large ? 0.94 : 0.5) : 0
    interactive: true
    dim: true
    onAboutToShow: large = !mediumAllowed

    Behavior on height {
        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }

    background: Rectangle {
        color: Theme.background
        radius: 12
    }

    Rectangle {
        id: indicator

        objectName: "dragIndicator"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6
        width: 36
        height: 5
        radius: 2.5
        color: Theme.tertiary
        z: 1

        MouseArea {
            anchors.fill: parent
            anchors.margins: -12
            Accessible.role: Accessible.Grip
            Accessible.name: "Poignée : agrandir ou fermer"
            Accessible.onPressAction: sheet.close()

            property real pressY

            onPressed: pressY = mouse.y
            onReleased: {
                if (mouse.y < pressY - 20)
                    sheet.large = true
                else if (mouse.y > pressY + 20 && sheet.large && sheet.mediumAllowed)
                    sheet.large = false
                else if (mouse.y > pressY + 20)
                    sheet.close()
            }
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: 16
    }
}
