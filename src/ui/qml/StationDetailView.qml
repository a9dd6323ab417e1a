import QtQuick 2.15
import QtQuick.Controls 2.15
import Daruvel 1.0

// One station in full: address and badges, the chosen fuel's price and costs, all six prices,
// the price history, the ways there, hours, services and the source. Shares it, makes a price
// alert of it and stars it from the toolbar, which leads with the way back when the detail is
// pushed on a screen's stack, and ends with a close button when the detail is a column beside
// the screens.
Page {
    id: view

    property StationDetailModel model
    property bool canGoBack: false
    property bool closable: false

    signal back()
    signal closeRequested()

    objectName: "StationDetailView"
    background: Rectangle { color: Theme.background }

    header: DetailToolBar {
        model: view.model
        canGoBack: view.canGoBack
        closable: view.closable
        onBack: view.back()
        onCloseRequested: view.closeRequested()
    }

    Flickable {
        anchors.fill: parent
        contentHeight: sections.implicitHeight + 32
        clip: true

        Column {
            id: sections

            x: 16
            y: 8
            width: parent.width - 32
            spacing: 20
            visible: view.model !== null

            DetailAddressSection { model: view.model }
            DetailPriceSection { model: view.model }
            DetailFuelPricesSection { model: view.model }
            PriceHistorySection {
                model: view.model ? ScreenModels.priceHistory(view.model.stationId) : null
            }
            DetailNavigationSection { model: view.model }
            DetailHoursSection { model: view.model }
            DetailServicesSection { model: view.model }
            DetailSourceSection { model: view.model }
        }
    }
}
