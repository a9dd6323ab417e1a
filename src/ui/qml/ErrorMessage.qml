import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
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
    icon.name: Icons.themeName("exclamationmark.triangle.fill")
    icon.color: Theme.orange
    visible: text !== ""
    // The app's colours, which follow the scheme: Kirigami's own stay light under the Material
    // style.
    Kirigami.Theme.textColor: Theme.primary
    Kirigami.Theme.backgroundColor: Theme.card
    actions: canRetry ? [retryAction] : []

    Kirigami.Action {
        id: retryAction

        text: "Réessayer"
        onTriggered: message.retry()
        displayComponent: Button {
            objectName: "retryButton"
            highlighted: true
            // The message's own colours keep the window's accent from reaching it.
            Material.accent: Theme.accent
            text: retryAction.text
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.DemiBold
            font.capitalization: Font.MixedCase
            // Built by Kirigami's tool bar, it misses a screen reader started after it: named
            // here, it is reachable whenever one starts.
            Accessible.name: text
            onClicked: retryAction.trigger()
        }
    }
}
