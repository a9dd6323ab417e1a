import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A station's detail pushed on a screen's navigation stack, with the way back above it.
Page {
    id: page

    property StationDetailModel model
    signal back()

    background: Rectangle { color: Theme.background }

    header: ToolBar {
        background: Rectangle { color: Theme.background }

        ToolButton {
            objectName: "backButton"
            text: "‹ Retour"
            font.pixelSize: Theme.body.pixelSize
            font.capitalization: Font.MixedCase
            onClicked: page.back()
        }
    }

    StationDetailView {
        anchors.fill: parent
        model: page.model
    }
}
