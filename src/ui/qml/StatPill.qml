import QtQuick 2.15
import Daruvel 1.0

// A statistic: its title small and grey over its value in colour.
Column {
    property string title
    property string value
    property color color: Theme.primary

    spacing: 1

    Text {
        text: parent.title
        font: Theme.caption2
        color: Theme.secondary
    }
    Text {
        text: parent.value
        font.pixelSize: Theme.subheadline.pixelSize
        font.bold: true
        color: parent.color
    }
}
