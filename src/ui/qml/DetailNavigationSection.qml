import QtQuick 2.15
import Daruvel 1.0

// "Y aller": the maps and navigation apps that take the user to a station.
FormSection {
    id: section

    property StationDetailModel model

    header: "Y aller"

    Repeater {
        model: section.model.navigationRows

        delegate: LinkRow {
            objectName: "goButton_" + modelData.title
            text: modelData.title
            symbol: modelData.symbol
            onClicked: section.model.openNavigation(index)
        }
    }
}
