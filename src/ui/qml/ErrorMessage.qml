import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// An error beside what it concerns, shown while it has a text. With canRetry it offers
// "Réessayer" as its action: a filled button, so that the way out reads as a button and not as
// a word on the message.
Kirigami.InlineMessage {
    id: message

    property bool canRetry: false

    signal retry()

    type: Kirigami.MessageType.Error
    visible: text !== ""
    actions: canRetry ? [retryAction] : []

    Kirigami.Action {
        id: retryAction

        text: "Réessayer"
        onTriggered: message.retry()
        displayComponent: Button {
            objectName: "retryButton"
            highlighted: true
            text: retryAction.text
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.DemiBold
            font.capitalization: Font.MixedCase
            onClicked: retryAction.trigger()
        }
    }
}
