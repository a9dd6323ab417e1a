import QtQuick 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// A label on the left and its value on the right; a long value wraps, right-aligned, and the
// row grows with it.
Item {
    id: row

    property string label
    property string value
    property color labelColor: Theme.primary
    property color valueColor: Theme.secondary

    width: parent ? parent.width : 0
    implicitHeight: Math.max(44, content.implicitHeight + 20)

    RowLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Text {
            objectName: "rowLabel"
            Layout.maximumWidth: (row.width - 32) * 0.6
            text: row.label
            textFormat: Text.PlainText
            font: Theme.body
            color: row.labelColor
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "rowValue"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            text: row.value
            textFormat: Text.PlainText
            font: Theme.body
            color: row.valueColor
            wrapMode: Text.Wrap
        }
    }
}
