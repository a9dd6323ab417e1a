import QtQuick 2.15
import Daruvel 1.0

// A label on the left and its value on the right.
Item {
    id: row

    property string label
    property string value
    property color labelColor: Theme.primary
    property color valueColor: Theme.secondary

    width: parent ? parent.width : 0
    implicitHeight: 44

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        font: Theme.body
        color: row.labelColor
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        textFormat: Text.PlainText
        font: Theme.body
        color: row.valueColor
    }
}
