import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A form row: a label and a menu of options.
Item {
    id: row

    property string label
    property alias options: box.model
    property int currentIndex

    signal activated(int index)

    width: parent ? parent.width : 0
    implicitHeight: 52

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font: Theme.body
        color: Theme.primary
    }
    ComboBox {
        id: box

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth + 40, row.width * 0.6)
        flat: true
        font: Theme.body
        currentIndex: row.currentIndex
        onActivated: {
            row.activated(index)
            // The box set its own index; follow the model again.
            currentIndex = Qt.binding(() => row.currentIndex)
        }
    }
}
