import QtQuick 2.15
import Daruvel 1.0

// A group of rows on a white rounded card, with an optional header above and footer below.
Column {
    id: section

    property string header
    property string footer
    default property alias rows: card.data

    width: parent ? parent.width : 0
    spacing: 6

    Text {
        visible: section.header !== ""
        x: 16
        text: section.header.toUpperCase()
        font: Theme.footnote
        color: Theme.secondary
    }
    Rectangle {
        width: parent.width
        height: card.implicitHeight
        radius: 10
        color: Theme.card

        Column {
            id: card

            width: parent.width
        }
    }
    Text {
        visible: section.footer !== ""
        x: 16
        width: parent.width - 32
        text: section.footer
        font: Theme.footnote
        color: Theme.secondary
        wrapMode: Text.Wrap
    }
}
