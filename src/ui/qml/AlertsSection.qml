import QtQuick 2.15
import QtQuick.Controls 2.15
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
        text: "Aucune alerte. Touchez la cloche sur la fiche d'une station pour en créer une."
        font: Theme.subheadline
        color: Theme.secondary
        wrapMode: Text.Wrap
    }

    Repeater {
        model: Alerts.rows

        delegate: RemovableRow {
            objectName: "alertRow"
            width: section.width
            removeText: "Supprimer"
            removeSymbol: "trash"
            removeButtonName: "removeAlertButton"
            // Under the favourites' list, whose arrows move in its own rows: a stop for Tab.
            focusPolicy: Qt.StrongFocus
            Accessible.name: modelData.title + ", " + modelData.stateText
            onClicked: alertForm.edit(Alerts.thresholdDraft(index))
            onRemoveRequested: Alerts.remove(index)

            FocusFrame {}

            contentItem: Column {
                spacing: 2

                Text {
                    objectName: "alertTitle"
                    width: parent.width
                    text: modelData.title
                    textFormat: Text.PlainText
                    font: Theme.body
                    color: Theme.primary
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "alertState"
                    width: parent.width
                    text: modelData.kindText + " · " + modelData.stateText
                    textFormat: Text.PlainText
                    font: Theme.footnote
                    color: modelData.fired ? Theme.green : Theme.secondary
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    AlertForm { id: alertForm }
}
