import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A form row: a label, its value, and − / + buttons, each disabled at its end of the range.
Item {
    id: row

    property string label
    property string value
    property bool canIncrease: true
    property bool canDecrease: true

    signal increase()
    signal decrease()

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
    Text {
        objectName: "stepperValue"
        anchors.right: buttons.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: row.value
        font: Theme.body
        color: Theme.secondary
    }
    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter

        Button {
            objectName: "decreaseButton"
            text: "−"
            width: 36
            enabled: row.canDecrease
            onClicked: row.decrease()
        }
        Button {
            objectName: "increaseButton"
            text: "+"
            width: 36
            enabled: row.canIncrease
            onClicked: row.increase()
        }
    }
}
