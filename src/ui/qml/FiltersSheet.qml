import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// The filters in a sheet: a fresh working copy each time it opens, dropped unless applied, in
// a form built anew at its top.
BottomSheet {
    id: sheet

    property FiltersModel model: null

    objectName: "filtersSheet"
    mediumAllowed: false
    onAboutToShow: {
        model = ScreenModels.filters()
        form.setSource("FiltersView.qml", {model: model})
    }

    // The form by its URL: its types load with the first opening.
    Loader {
        id: form

        anchors.fill: parent
    }

    Connections {
        target: sheet.model

        function onCloseRequested() {
            sheet.close()
        }
    }
}
