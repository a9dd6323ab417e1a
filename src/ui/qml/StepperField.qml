import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import org.kde.kirigami 2.20 as Kirigami
import Daruvel 1.0

// A form field: a value and − / + buttons, each disabled at its end of the range. The buttons
// are named after the field's form label, and keep their place: the value takes the width of
// the widest it can be. Every tap counts, the second of two quick ones too.
RowLayout {
    id: field

    property string value
    property string widestValue
    property bool canIncrease: true
    property bool canDecrease: true

    signal increase()
    signal decrease()

    spacing: Kirigami.Units.largeSpacing

    TextMetrics {
        id: widest

        font: Theme.body
        text: field.widestValue
    }
    Text {
        objectName: "stepperValue"
        Layout.preferredWidth: Math.ceil(widest.advanceWidth)
        text: field.value
        font: Theme.body
        color: Theme.primary
    }
    Row {
        TextButton {
            objectName: "decreaseButton"
            text: "−"
            Accessible.name: "Diminuer : " + field.Kirigami.FormData.label
            width: 36
            enabled: field.canDecrease
            onClicked: field.decrease()
            onDoubleClicked: field.decrease()
        }
        TextButton {
            objectName: "increaseButton"
            text: "+"
            Accessible.name: "Augmenter : " + field.Kirigami.FormData.label
            width: 36
            enabled: field.canIncrease
            onClicked: field.increase()
            onDoubleClicked: field.increase()
        }
    }
}
