import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// The tabs as a column at the window's side, where a wide window has room for their titles.
Rectangle {
    id: sidebar

    property var actions: []
    property int currentIndex

    implicitWidth: Kirigami.Units.gridUnit * 10
    color: Theme.material
    // The desktop's list items draw their rows in this colour: the sidebar's shows through.
    Kirigami.Theme.backgroundColor: "transparent"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Kirigami.Units.smallSpacing
        spacing: Kirigami.Units.smallSpacing

        Repeater {
            // By count: the tabs' list notifies each time it is read anew, and every delegate
            // made again lost the current tab's mark.
            model: sidebar.actions.length

            // The current tab washed in the accent colour and written in it, in either style:
            // the desktop's highlight of a row vanished in the sidebar's colours.
            delegate: PressableRow {
                readonly property color tint: current ? Theme.accent : Theme.primary

                Layout.fillWidth: true
                action: sidebar.actions[index]
                current: index === sidebar.currentIndex
                display: AbstractButton.TextBesideIcon
                font.bold: current
                icon.color: tint
                Material.foreground: tint
                Kirigami.Theme.textColor: tint
                Accessible.selected: current
            }
        }
        Item { Layout.fillHeight: true }
    }

    Kirigami.Separator {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
    }
}
