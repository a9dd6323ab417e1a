import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// The detail of one station in a sheet, with a navigation stack of its own. The last detail
// stays built while the sheet closes; every opening builds the next one anew, at its top.
BottomSheet {
    id: sheet

    property StationDetailModel model: null

    function openStation(stationId, atLargeHeight) {
        openDetail(ScreenModels.stationDetail(stationId), atLargeHeight)
    }
    // Any station's detail, such as one fetched apart from the search.
    function openDetail(detail, atLargeHeight) {
        if (!detail)
            return
        model = null
        model = detail
        open()
        large = atLargeHeight
    }

    objectName: "detailSheet"

    Loader {
        anchors.fill: parent
        active: sheet.model !== null

        // The detail by its URL: its types load with the first one opened.
        sourceComponent: StackView {
            Component.onCompleted: push(Qt.resolvedUrl("StationDetailView.qml"), {model: sheet.model},
                                        StackView.Immediate)
        }
    }
}
