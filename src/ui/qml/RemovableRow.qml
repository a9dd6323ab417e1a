import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A row of a list on the card's colour that a swipe left removes, or, for a mouse, the button
// that shows at its end under the pointer.
SwipeDelegate {
    id: row

    property string removeText
    property string removeSymbol
    property alias removeButtonName: removeButton.objectName

    signal removeRequested()

    leftPadding: 16
    // Room for the remove button while it shows, so it never sits on the row's content.
    rightPadding: removeButton.visible ? removeButton.width + 12 : 16
    background: Rectangle { color: Theme.card }
    swipe.onCompleted: row.removeRequested()

    swipe.right: Rectangle {
        width: parent.width
        height: parent.height
        color: Theme.red

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            SymbolIcon { symbol: row.removeSymbol; color: "white"; font.pixelSize: 20 }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.removeText
                font: Theme.body
                color: "white"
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
        text: row.removeText
        visible: row.hovered && row.swipe.position === 0
        ToolTip.visible: hovered
        ToolTip.text: row.removeText
        onClicked: row.removeRequested()

        contentItem: SymbolIcon { symbol: row.removeSymbol; font.pixelSize: 16; color: Theme.red }
    }
}
