import QtQuick 2.15
import Daruvel 1.0

// The tiles' attribution, which their licence asks for wherever they show: over the map,
// outlined so that it reads on any tile; nothing without tiles.
Text {
    objectName: "attribution"
    visible: text !== ""
    text: ScreenModels.tiles.attributionText
    font: Theme.caption2
    color: Theme.primary
    style: Text.Outline
    styleColor: Theme.background
    elide: Text.ElideRight
}
