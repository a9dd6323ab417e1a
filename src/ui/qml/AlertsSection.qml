import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// The price alerts under the favourites: each with what it watches and where it stands. A
// row edits its threshold; "Supprimer" (swipe left, or the row's button) removes it.
FormSection {
    id: section

    objectName: "alertsSection"
    visible: Alerts.available
    header: "Alertes de prix"
    footer: Alerts.error !== "" ? Alerts.error
                                : AlertTimer.on ? "" : "Activez « Alertes de prix » dans Réglages pour être prévenu."

    Text {
        objectName: "alertsEmptyState"
        visible: Alerts.showsEmptyState
        x: 16
        width: parent.width - 32
        topPadding: 12
        bottomPadding: 12
        text: "Aucune alerte. Touchez « Créer une alerte » sur la fiche d'une station."
        font: Theme.subheadline
        color: Theme.secondary
        wrapMode: Text.Wrap
    }

    Repeater {
        model: Alerts.rows

        delegate: SwipeDelegate {
            id: row

            objectName: "alertRow"
            width: section.width
            leftPadding: 16
            rightPadding: removeButton.visible ? removeButton.width + 12 : 16
            background: Rectangle { color: Theme.card }
            Accessible.name: modelData.title + ", " + modelData.stateText
            onClicked: alertForm.edit(Alerts.thresholdDraft(index))
            swipe.onCompleted: Alerts.remove(index)

            contentItem: ColumnLayout {
                spacing: 2

                Text {
                    objectName: "alertTitle"
                    Layout.fillWidth: true
                    text: modelData.title
                    textFormat: Text.PlainText
                    font: Theme.body
                    color: Theme.primary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "alertState"
                    Layout.fillWidth: true
                    text: modelData.kindText + " · " + modelData.stateText
                    textFormat: Text.PlainText
                    font: Theme.footnote
                    color: modelData.fired ? Theme.green : Theme.secondary
                    wrapMode: Text.Wrap
                }
            }

            swipe.right: Rectangle {
                width: parent.width
                height: parent.height
                color: Theme.red

                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    SymbolIcon { symbol: "trash"; color: "white"; font.pixelSize: 20 }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Supprimer"
                        font: Theme.body
                        color: "white"
                    }
                }
            }

            // The same removal without a swipe, for a mouse.
            ToolButton {
                id: removeButton

                objectName: "removeAlertButton"
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 36
                height: 36
                padding: 0
                topInset: 0
                bottomInset: 0
                text: "Supprimer"
                visible: row.hovered && row.swipe.position === 0
                ToolTip.visible: hovered
                ToolTip.text: "Supprimer"
                onClicked: Alerts.remove(index)

                contentItem: SymbolIcon { symbol: "trash"; font.pixelSize: 16; color: Theme.red }
            }
        }
    }

    AlertForm { id: alertForm }
}
