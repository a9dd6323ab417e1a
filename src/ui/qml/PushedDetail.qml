import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// A station's detail pushed on a screen's navigation stack: one bar, the way back leading it,
// which also clears the station marked on the map. Pushed by its URL, so that the detail's
// types load with the first one opened rather than with the window.
StationDetailView {
    canGoBack: true
    onBack: {
        StackView.view.pop()
        ScreenModels.map.clearSelection()
    }
}
