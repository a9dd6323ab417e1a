import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// The tiles' attribution, which their licence asks for wherever they show: over the map, on a
// card of the scheme's colours so that it reads on any tile, light or dark; nothing without
// tiles. `maximumWidth` bounds it; a shorter text takes its own width.
Label {
    property real maximumWidth: implicitWidth

    objectName: "attribution"
    visible: text !== ""
    width: Math.min(implicitWidth, maximumWidth)
    leftPadding: 6
    rightPadding: 6
    topPadding: 2
    bottomPadding: 2
    text: ScreenModels.tiles.attributionText
    font: Theme.caption2
    color: Theme.primary
    elide: Text.ElideRight
    background: Rectangle {
        radius: 4
        color: Theme.material
    }
}
