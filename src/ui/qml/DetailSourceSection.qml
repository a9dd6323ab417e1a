import QtQuick 2.15
import Daruvel 1.0

// The end of a station's detail: where its data comes from.
FormSection {
    id: section

    property StationDetailModel model

    Text {
        x: 16
        width: parent.width - 32
        topPadding: 12
        bottomPadding: 12
        text: section.model.sourceText
        font: Theme.caption
        color: Theme.secondary
        wrapMode: Text.Wrap
    }
}
