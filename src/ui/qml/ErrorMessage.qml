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
    // On the cards' colour, as the rows and forms around it. A theme of its own takes none of
    // the window's colours, so the text's is given again.
    Kirigami.Theme.inherit: false
    Kirigami.Theme.backgroundColor: Theme.card
    Kirigami.Theme.textColor: Theme.primary
    actions: canRetry ? [retryAction] : []

    // When the actions move under the text, Kirigami's message anchors its icon to the top
    // and to the middle for a moment, which leaves the icon 0 high: give it its size back.
    Connections {
        target: message.contentItem.children[0]

        function onHeightChanged() {
            // Once the anchors have settled, or they take it back.
            if (target.height === 0)
                Qt.callLater(() => target.height = target.width)
        }
    }

    Kirigami.Action {
        id: retryAction

        text: "Réessayer"
        onTriggered: message.retry()
        displayComponent: TextButton {
            objectName: "retryButton"
            highlighted: true
            // The message's own colours keep the window's accent from reaching it.
            Material.accent: Theme.accent
            text: retryAction.text
            font.pixelSize: Theme.subheadline.pixelSize
            font.weight: Font.DemiBold
            // Built by Kirigami's tool bar, it misses a screen reader started after it: named
            // here, it is reachable whenever one starts.
            Accessible.name: text
            onClicked: retryAction.trigger()
        }
    }
}
