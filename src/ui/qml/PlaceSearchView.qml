import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Controls.Material 2.15
import QtQuick.Layouts 1.15
import Daruvel 1.0

// The place search sheet: a field, "Autour de moi" and the recent places while it is empty,
// the suggestions as it is typed. Every opening starts fresh; a choice is handed out with
// `chosen` and closes the sheet.
BottomSheet {
    id: sheet

    // Typed in the field when the sheet next shows (--open places:TEXT).
    property string typedText
    // "Autour de moi" is offered, except where the position itself is chosen.
    property bool offersMyLocation: true

    signal chosen(var coordinate, string name)

    function openTyped(text) {
        typedText = text
        open()
    }

    objectName: "placeSearchSheet"
    mediumAllowed: false
    onAboutToShow: content.active = true
    onClosed: content.active = false

    Loader {
        id: content

        anchors.fill: parent
        active: false
        // The field takes the keys as soon as the sheet shows.
        focus: true

        sourceComponent: Item {
            id: body

            readonly property var session: PlaceSearches.open(body, sheet.offersMyLocation)
            readonly property var search: session.model
            // The suggestion the arrow keys reached, none at first.
            property int current: -1

            Connections {
                target: body.session

                function onChosen(coordinate, name) {
                    sheet.chosen(coordinate, name)
                }
            }
            Connections {
                target: body.search

                function onCloseRequested() {
                    sheet.close()
                }
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 52

                    TextButton {
                        objectName: "closeButton"
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        flat: true
                        text: "Fermer"
                        font.pixelSize: Theme.body.pixelSize
                        Material.foreground: Theme.accent
                        onClicked: sheet.close()
                    }
                    Text {
                        anchors.centerIn: parent
                        text: "Rechercher un lieu"
                        font: Theme.headline
                        color: Theme.primary
                    }
                }

                TextField {
                    objectName: "placeField"
                    Layout.fillWidth: true
                    Layout.leftMargin: 16
                    Layout.rightMargin: 16
                    placeholderText: "Ville, adresse, code postal…"
                    Accessible.name: placeholderText
                    font: Theme.body
                    focus: true
                    onTextEdited: {
                        body.search.query = text
                        body.current = -1
                    }
                    // The arrows move through the suggestions, Enter picks the one reached (the
                    // first when none is).
                    Keys.onDownPressed: body.current = Math.min(body.current + 1, suggestionRepeater.count - 1)
                    Keys.onUpPressed: body.current = Math.max(body.current - 1, -1)
                    onAccepted: {
                        if (suggestionRepeater.count > 0)
                            body.search.resolve(Math.max(body.current, 0))
                    }
                    Component.onCompleted: {
                        if (sheet.typedText === "")
                            return
                        text = sheet.typedText
                        body.search.query = text
                        sheet.typedText = ""
                    }
                }

                Flickable {
                    id: results

                    // Scrolls just enough for the row to show whole.
                    function reveal(row) {
                        const top = row.mapToItem(contentItem, 0, 0).y
                        if (top < contentY)
                            contentY = top
                        else if (top + row.height > contentY + height)
                            contentY = top + row.height - height
                    }

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: rows.implicitHeight + 32
                    clip: true

                    Column {
                        id: rows

                        y: 16
                        width: parent.width
                        spacing: 16

                        FormSection {
                            visible: body.search.showsMyLocation

                            PlaceRow {
                                objectName: "myLocationRow"
                                symbol: "location.fill"
                                title: "Autour de moi"
                                accent: true
                                onClicked: body.search.useMyLocation()
                            }
                        }

                        FormSection {
                            objectName: "recentsSection"
                            visible: body.search.showsRecents
                            header: "Récents"

                            Repeater {
                                model: body.search.recentNames

                                PlaceRow {
                                    symbol: "clock.arrow.circlepath"
                                    title: modelData
                                    onClicked: body.search.chooseRecent(index)
                                }
                            }
                        }

                        ErrorMessage {
                            objectName: "placeError"
                            x: 16
                            width: parent.width - 32
                            text: body.search.errorText
                        }

                        FormSection {
                            objectName: "suggestions"
                            visible: suggestionRepeater.count > 0

                            Repeater {
                                id: suggestionRepeater

                                model: body.search.completer

                                PlaceRow {
                                    title: model.title
                                    subtitle: model.subtitle
                                    highlighted: index === body.current
                                    onHighlightedChanged: if (highlighted) results.reveal(this)
                                    onClicked: body.search.resolve(index)
                                }
                            }
                        }

                        // The address search's state, below what the towns already found.
                        Row {
                            objectName: "addressSearching"
                            x: 16
                            spacing: 8
                            visible: body.search.completer.searching

                            BusyIndicator {
                                width: 28
                                height: 28
                                running: parent.visible
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Recherche d'adresses…"
                                font: Theme.subheadline
                                color: Theme.secondary
                            }
                        }

                        Text {
                            objectName: "noResult"
                            width: parent.width
                            visible: body.search.completer.noResult
                            text: "Aucun résultat"
                            horizontalAlignment: Text.AlignHCenter
                            font: Theme.body
                            color: Theme.secondary
                        }

                        ErrorMessage {
                            objectName: "addressFailure"
                            x: 16
                            width: parent.width - 32
                            text: body.search.completer.failureText
                            canRetry: true
                            onRetry: body.search.completer.retry()
                        }
                    }
                }
            }

            BusyIndicator {
                objectName: "resolvingIndicator"
                anchors.centerIn: parent
                running: body.search.resolving
                visible: running
            }
        }
    }
}
