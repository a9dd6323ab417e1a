import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A price alert's form over the window: the fuel, today's price, the threshold typed in
// euros per litre and, for a station with a fuel in shortage, a restock alert instead.
Dialog {
    id: form

    property AlertDraft draft: null

    // Opens the form of that draft; nothing without one.
    function edit(alertDraft) {
        if (!alertDraft)
            return
        draft = alertDraft
        open()
        priceField.forceActiveFocus()
    }

    objectName: "alertForm"
    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    // In the middle of a wide window; on a phone's, higher, clear of the keyboard.
    y: !parent ? 0 : ApplicationWindow.window && ApplicationWindow.window.wideScreen === true
                     ? (parent.height - height) / 2 : Math.max(16, (parent.height - height) / 3)
    width: parent ? Math.min(parent.width - 32, 400) : 0
    modal: true
    focus: true
    title: draft ? draft.title : ""

    Overlay.modal: Rectangle { color: Theme.dim }

    Column {
        width: parent.width
        spacing: 12

        Text {
            objectName: "alertSubject"
            visible: text !== ""
            width: parent.width
            text: form.draft ? form.draft.subject : ""
            font: Theme.subheadline
            color: Theme.primary
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "alertFuel"
            width: parent.width
            text: form.draft ? form.draft.fuelLabel : ""
            font: Theme.headline
            color: Theme.primary
        }
        Text {
            visible: text !== ""
            width: parent.width
            text: form.draft ? form.draft.todayText : ""
            font: Theme.subheadline
            color: Theme.secondary
        }
        Label {
            text: "Me prévenir sous (€/L)"
            font: Theme.subheadline
            enabled: priceField.enabled
        }
        TextField {
            id: priceField

            objectName: "alertPriceField"
            width: parent.width
            Accessible.name: "Prix en euros par litre"
            enabled: form.draft ? !form.draft.restock : false
            text: form.draft ? form.draft.priceText : ""
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            font: Theme.body
            onTextEdited: form.draft.priceText = text
            onAccepted: saveButton.clicked()
        }
        CheckBox {
            objectName: "restockChoice"
            visible: form.draft ? form.draft.offersRestock : false
            width: parent.width
            text: form.draft ? form.draft.restockLabel : ""
            font: Theme.body
            checked: form.draft ? form.draft.restock : false
            onToggled: form.draft.restock = checked
        }
        Text {
            objectName: "alertError"
            visible: text !== ""
            width: parent.width
            text: form.draft ? form.draft.error : ""
            font: Theme.footnote
            color: Theme.red
            wrapMode: Text.Wrap
        }
    }

    footer: DialogButtonBox {
        TextButton {
            objectName: "cancelAlertButton"
            text: "Annuler"
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        TextButton {
            id: saveButton

            objectName: "saveAlertButton"
            text: "Enregistrer"
            flat: true
            onClicked: {
                if (form.draft.save())
                    form.close()
            }
        }
    }
}
