import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A sheet over the screens, the whole window dimmed behind it. On a phone-size window it
// comes up from the bottom at a medium or a large height, with a drag indicator: drag it up
// for large, down for medium, and down again (or swipe the sheet down) to close. On a wide
// window it opens as a dialog in the middle instead.
Popup {
    id: sheet

    property bool large: !mediumAllowed
    property bool mediumAllowed: true
    // A dialog in the middle: the window is wide (its tabs in a sidebar).
    readonly property bool centred: ApplicationWindow.window !== null
                                    && ApplicationWindow.window.wideScreen === true
    // How far the sheet has come in, from 0 (closed) to 1.
    property real shown: 0
    default property alias content: body.data

    readonly property real margin: Kirigami.Units.gridUnit * 2

    parent: Overlay.overlay
    modal: true
    dim: true
    focus: true
    padding: 0
    width: !parent ? 0 : centred ? Math.min(parent.width - 2 * margin, Kirigami.Units.gridUnit * 36)
                                 : Math.min(parent.width, Kirigami.Units.gridUnit * 36)
    height: !parent ? 0 : centred ? Math.min(parent.height - 2 * margin, Kirigami.Units.gridUnit * 44)
                                  : parent.height * (large ? 0.94 : 0.5)
    x: parent ? (parent.width - width) / 2 : 0
    y: !parent ? 0 : centred ? (parent.height - height) / 2
                             : parent.height - height * shown + Math.max(0, swipe.translation.y)
    opacity: centred ? shown : 1
    onAboutToShow: large = !mediumAllowed

    enter: Transition {
        NumberAnimation { property: "shown"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "shown"; to: 0; duration: 200; easing.type: Easing.InCubic }
    }

    Behavior on height {
        enabled: !sheet.centred

        NumberAnimation { duration: 200; easing.type: Easing.OutCubic }
    }

    Overlay.modal: Rectangle { color: Theme.dim }

    background: Rectangle {
        color: Theme.background
        radius: sheet.centred ? 8 : 12
    }

    // A swipe down where nothing else takes it (a title, the indicator's row) closes it.
    DragHandler {
        id: swipe

        target: null
        enabled: !sheet.centred
        xAxis.enabled: false
        onActiveChanged: {
            if (!active && translation.y > sheet.height / 4)
                sheet.close()
        }
    }

    Rectangle {
        id: indicator

        objectName: "dragIndicator"
        visible: !sheet.centred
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
