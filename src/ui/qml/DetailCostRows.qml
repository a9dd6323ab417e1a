import QtQuick 2.15
import Daruvel 1.0

// What filling up at a station costs: the tank, the saving against the average and, with the
// way there (the drive there and back, a trip's detour), the real cost.
Column {
    id: costs

    property StationDetailModel model

    width: parent ? parent.width : 0

    LabeledRow {
        label: costs.model.tankLabel
        value: costs.model.tankValue
    }
    LabeledRow {
        objectName: "savingRow"
        visible: costs.model.savingText !== ""
        label: "Économie vs\u00A0moyenne"
        value: costs.model.savingText
        labelColor: Theme.green
        valueColor: Theme.green
    }
    Repeater {
        model: costs.model.wayRows

        LabeledRow {
            objectName: "wayRow"
            label: modelData.label
            value: modelData.value
        }
    }
    LabeledRow {
        objectName: "realCostRow"
        visible: costs.model.realCostText !== ""
        label: costs.model.realCostLabel
        value: costs.model.realCostText
    }
}
