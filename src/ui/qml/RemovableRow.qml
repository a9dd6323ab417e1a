import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A row of a list on the card's colour that a swipe left removes, or, for a mouse, the button
// that shows at its end under the pointer. Without a removeText it removes nothing and is
// pressed as any row: by a tap, by Enter or Space when it has the keys, and by a screen reader
// (a list item offers it no press of its own).
SwipeDelegate {
    id: removableRow

    property string removeText
    property string removeSymbol
    property alias removeButtonName: removeButton.objectName
    readonly property bool removable: removeText !== ""

    signal removeRequested()

    leftPadding: 16
    // Room for the remove button while it shows, so it never sits on the row's content.
    rightPadding: removeButton.visible ? removeButton.width + 12 : 16
    background: Rectangle { color: Theme.card }
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    // The list keeps this row for the next station once this one is gone: it must not stay
    // swiped open for it.
    swipe.onCompleted: {
        removableRow.removeRequested()
        const transition = swipe.transition
        swipe.transition = null
        swipe.close()
        swipe.transition = transition
    }
    swipe.right: removable ? removeSign : null

    Component {
        id: removeSign

        Rectangle {
            width: parent.width
            height: parent.height
            color: Theme.red

            Row {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                SymbolIcon { symbol: removableRow.removeSymbol; color: "white"; font.pixelSize: 20 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: removableRow.removeText
                    font: Theme.body
                    color: "white"
                }
            }
        }
    }

    ToolButton {
        id: removeButton

        objectName: "removeButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        padding: 0
        topInset: 0
        bottomInset: 0
        text: removableRow.removeText
        // The pointer's way to remove; keys and fingers have the swipe and the detail's star.
        focusPolicy: Qt.NoFocus
        visible: removableRow.removable && removableRow.hovered && removableRow.swipe.position === 0
        ToolTip.visible: hovered
        ToolTip.text: removableRow.removeText
        onClicked: removableRow.removeRequested()

        contentItem: SymbolIcon { symbol: removableRow.removeSymbol; font.pixelSize: 16; color: Theme.red }
    }
}
