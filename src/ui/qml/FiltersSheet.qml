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
        model = null
        model = ScreenModels.filters()
    }

    Loader {
        anchors.fill: parent
        active: sheet.model !== null

        sourceComponent: FiltersView {
            model: sheet.model
        }
    }

    Connections {
        target: sheet.model

        function onCloseRequested() {
            sheet.close()
        }
    }
}
