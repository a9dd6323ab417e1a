import QtQuick 2.15
import Daruvel 1.0

// A station's row in a list of StationRows: on the card's colour, framed in the accent colour
// while the keys are on it (the list hands its focus to the row its arrows reached). Given a
// removeText, a swipe left removes it.
RemovableRow {
    id: rowDelegate

    // The delegate's `model`: the row's roles as one object.
    property var row

    width: ListView.view ? ListView.view.width : implicitWidth
    topPadding: 8
    bottomPadding: 8
    background: Rectangle {
        color: Theme.card
        border.width: rowDelegate.activeFocus ? 2 : 0
        border.color: Theme.accent
    }
    Accessible.name: rowDelegate.row.accessibleName

    contentItem: StationRow { row: rowDelegate.row }
}
