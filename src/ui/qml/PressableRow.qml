import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A row that opens or chooses something: pressed by a tap, by Enter or Space once Tab has
// reached it (framed then), and by a screen reader, to which a list item offers no press of
// its own. Drawn on what it lies on, washed in the accent colour under the pointer, pressed or
// `current`, alike in either style and following the scheme as it changes (the desktop style
// keeps the colours of the scheme its rows were made in).
ItemDelegate {
    id: row

    property bool current: false

    focusPolicy: Qt.StrongFocus
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    background: Rectangle {
        radius: Kirigami.Units.smallSpacing
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b,
                       row.current ? 0.16 : row.down ? 0.12 : row.hovered ? 0.06 : 0)
    }

    FocusFrame { radius: row.background.radius }
}
