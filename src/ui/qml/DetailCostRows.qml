import QtQuick 2.15
import Daruvel 1.0

// What filling up at a station costs: the tank, the saving against the average and, with the
// drive there and back, the real cost.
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
    LabeledRow {
        visible: costs.model.realCostText !== ""
        label: "Coût réel (avec aller\u2011retour)"
        value: costs.model.realCostText
    }
}
