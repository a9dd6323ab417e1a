import QtQuick 2.15
import Daruvel 1.0

// A station's detail pushed on a screen's navigation stack: one bar, the way back leading it.
StationDetailView {
    canGoBack: true
}
