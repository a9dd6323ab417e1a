import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// A station detail's toolbar: the way back when the detail is pushed on a screen's stack, the
// title, then sharing, a price alert and the star, and a close button when the detail is a
// column beside the screens. A short confirmation tells what sharing and the alert did.
ToolBar {
    id: toolBar

    property StationDetailModel model
    property bool canGoBack: false
    property bool closable: false

    signal back()
    signal closeRequested()

    Material.background: Theme.background
    Material.elevation: 0

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: toolBar.canGoBack ? 4 : 16
        anchors.rightMargin: 4

        ToolButton {
            objectName: "backButton"
            visible: toolBar.canGoBack
            text: "‹ Retour"
            font.pixelSize: Theme.body.pixelSize
            Material.foreground: Theme.accent
            onClicked: toolBar.back()
        }
        Label {
            objectName: "detailTitle"
            text: toolBar.model ? toolBar.model.title : ""
            textFormat: Text.PlainText
            font: Theme.headline
            elide: Label.ElideRight
            Layout.fillWidth: true
        }
        SymbolButton {
            objectName: "shareButton"
            Accessible.name: "Partager"
            symbol: "square.and.arrow.up"
            onClicked: toolBar.model.share()
        }
        SymbolButton {
            objectName: "createAlertButton"
            visible: Alerts.available
            Accessible.name: "Créer une alerte"
            symbol: "bell"
            onClicked: alertForm.edit(Alerts.draftFor(toolBar.model.station))
        }
        SymbolButton {
            objectName: "favoriteButton"
            Accessible.name: "Favori"
            Accessible.checkable: true
            Accessible.checked: toolBar.model ? toolBar.model.isFavorite : false
            symbol: toolBar.model ? toolBar.model.favoriteSymbol : "star"
            tint: Theme.yellow
            onClicked: toolBar.model.toggleFavorite()
        }
        SymbolButton {
            objectName: "closeButton"
            visible: toolBar.closable
            Accessible.name: "Fermer"
            symbol: "xmark"
            onClicked: toolBar.closeRequested()
        }
    }

    Notice {
        id: confirmation

        objectName: "shareConfirmation"
        x: (toolBar.width - width) / 2
        y: 8
        timeout: 2000
    }

    Connections {
        target: toolBar.model

        function onShared(message) {
            confirmation.text = message
            confirmation.open()
        }
    }

    AlertForm { id: alertForm }

    Connections {
        target: alertForm.draft

        function onSaved() {
            confirmation.text = "Alerte créée, à retrouver dans Favoris"
            confirmation.open()
        }
    }
}
