import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// The fuels in a row; a tap makes that fuel the chosen fuel of the whole app. On a narrow
// screen the row scrolls: the chosen chip is kept in view with a glimpse of its neighbours,
// and a fade on each side where more chips are hidden says so.
Item {
    id: root

    // What the fades blend into: the colour behind the row.
    property color fadeColor: Theme.background

    implicitHeight: row.implicitHeight

    Flickable {
        id: chips

        // How much of the next chip shows beside the chosen one.
        readonly property real glimpse: 40

        // Scrolls just enough for `chip` to show whole, with a glimpse of what lies beyond.
        function reveal(chip) {
            const left = row.x + chip.x - glimpse
            const right = row.x + chip.x + chip.width + glimpse - width
            let x = contentX
            if (contentX > left)
                x = left
            else if (contentX < right)
                x = right
            revealAnimation.to = Math.max(0, Math.min(Math.max(0, contentWidth - width), x))
            revealAnimation.restart()
        }

        // The chip the keyboard is on, else the chosen one.
        function revealChosen() {
            let shown = null
            for (let i = 0; i < chipRepeater.count; ++i) {
                const chip = chipRepeater.itemAt(i)
                if (chip && (chip.activeFocus || (chip.selected && !shown)))
                    shown = chip
            }
            if (shown)
                reveal(shown)
        }

        objectName: "fuelChips"
        anchors.fill: parent
        contentWidth: row.width + 2 * row.x
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        onWidthChanged: revealChosen()

        NumberAnimation {
            id: revealAnimation

            target: chips
            property: "contentX"
            duration: 200
            easing.type: Easing.OutCubic
        }

        Row {
            id: row

            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Repeater {
                id: chipRepeater

                model: FuelChoices

                delegate: AbstractButton {
                    id: chip

                    readonly property bool selected: model.selected

                    objectName: "fuelChip_" + model.rawValue
                    Accessible.name: model.label
                    Accessible.checkable: true
                    Accessible.checked: chip.selected
                    leftPadding: 12
                    rightPadding: 12
                    topPadding: 7
                    bottomPadding: 7
                    onClicked: FuelChoices.choose(index)
                    onSelectedChanged: if (selected) chips.reveal(chip)
                    onActiveFocusChanged: if (activeFocus) chips.reveal(chip)
                    Component.onCompleted: if (selected) Qt.callLater(chips.revealChosen)

                    contentItem: Text {
                        text: model.label
                        font.pixelSize: Theme.subheadline.pixelSize
                        font.weight: Font.DemiBold
                        color: chip.selected ? "white" : Theme.primary
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: chip.selected ? Theme.accent : Theme.material

                        FocusFrame {
                            control: chip
                            radius: parent.radius
                            onAccent: chip.selected
                        }
                    }
                }
            }
        }
    }

    component EdgeFade: Rectangle {
        property bool leading: false

        y: 0
        width: 28
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: leading ? root.fadeColor : "transparent" }
            GradientStop { position: 1; color: leading ? "transparent" : root.fadeColor }
        }
    }

    EdgeFade {
        objectName: "moreChipsBefore"
        x: 0
        leading: true
        visible: !chips.atXBeginning
    }
    EdgeFade {
        objectName: "moreChipsAfter"
        x: root.width - width
        visible: !chips.atXEnd
    }
}
