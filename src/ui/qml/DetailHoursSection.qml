import QtQuick 2.15
import Daruvel 1.0

// "Horaires": a station's opening hours day by day, when the feed gives them.
FormSection {
    id: section

    property StationDetailModel model

    objectName: "hoursSection"
    visible: section.model.hours.length > 0
    header: "Horaires"

    Repeater {
        model: section.model.hours

        delegate: LabeledRow {
            label: modelData.name
            value: modelData.hours
        }
    }
}
