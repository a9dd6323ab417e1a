import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A form row: a label and a menu of options, as wide as its longest option. When both do not
// fit side by side, the menu goes under the label.
Item {
    id: row

    property string label
    property alias options: box.model
    property int currentIndex

    signal activated(int index)

    readonly property real menuWidth: box.implicitWidth
    readonly property bool stacked: labelText.implicitWidth + menuWidth + 32 > width

    width: parent ? parent.width : 0
    implicitHeight: stacked ? labelText.implicitHeight + box.implicitHeight + 16 : 52

    Text {
        id: labelText

        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.top: row.stacked ? parent.top : undefined
        anchors.topMargin: 10
        anchors.verticalCenter: row.stacked ? undefined : parent.verticalCenter
        text: row.label
        font: Theme.body
        color: Theme.primary
    }
    MenuField {
        id: box

        objectName: "menu"
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.bottom: row.stacked ? parent.bottom : undefined
        anchors.verticalCenter: row.stacked ? undefined : parent.verticalCenter
        width: Math.min(row.menuWidth, row.width - 16)
        flat: true
        font: Theme.body
        chosenIndex: row.currentIndex
        Accessible.name: row.label
        onActivated: row.activated(index)
    }
}
