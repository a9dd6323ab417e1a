import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// A form row: a label, its value, and − / + buttons, each disabled at its end of the range.
// When label and value do not fit side by side, the value goes under the label.
Item {
    id: row

    property string label
    property string value
    property bool canIncrease: true
    property bool canDecrease: true

    signal increase()
    signal decrease()

    readonly property bool stacked: labelText.implicitWidth + valueText.implicitWidth
                                    + buttons.implicitWidth + 2 * grid.columnSpacing > grid.width

    width: parent ? parent.width : 0
    implicitHeight: Math.max(52, grid.implicitHeight + 16)

    GridLayout {
        id: grid

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        columnSpacing: 12
        rowSpacing: 2

        Text {
            id: labelText

            Layout.row: 0
            Layout.column: 0
            Layout.fillWidth: true
            text: row.label
            font: Theme.body
            color: Theme.primary
            elide: Text.ElideRight
        }
        Text {
            id: valueText

            objectName: "stepperValue"
            Layout.row: row.stacked ? 1 : 0
            Layout.column: row.stacked ? 0 : 1
            text: row.value
            font: Theme.body
            color: Theme.secondary
        }
        Row {
            id: buttons

            Layout.row: 0
            Layout.column: row.stacked ? 1 : 2
            Layout.rowSpan: row.stacked ? 2 : 1

            Button {
                objectName: "decreaseButton"
                text: "−"
                Accessible.name: "Diminuer : " + row.label
                width: 36
                enabled: row.canDecrease
                onClicked: row.decrease()
            }
            Button {
                objectName: "increaseButton"
                text: "+"
                Accessible.name: "Augmenter : " + row.label
                width: 36
                enabled: row.canIncrease
                onClicked: row.increase()
            }
        }
    }
}
