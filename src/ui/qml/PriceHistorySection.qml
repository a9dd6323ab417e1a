import QtQuick 2.15
import QtQuick.Controls 2.15
import org.kde.quickcharts 1.0 as Charts
import Daruvel 1.0

// "Historique": the chosen fuel's recorded prices over 30 or 90 days as a line, their low and
// high, and a badge when today's price is the lowest for a week or more.
FormSection {
    id: section

    property PriceHistoryModel model

    objectName: "historySection"
    header: "Historique"

    Column {
        x: 16
        width: parent.width - 32
        topPadding: 12
        bottomPadding: 12
        spacing: 10

        Row {
            spacing: 8

            Repeater {
                model: [30, 90]

                delegate: TextButton {
                    objectName: "historyDays_" + modelData
                    text: modelData + " jours"
                    checkable: true
                    checked: section.model.days === modelData
                    flat: !checked
                    onClicked: section.model.days = modelData
                }
            }
        }
        Badge {
            objectName: "historyBadge"
            visible: section.model.badgeText !== ""
            text: section.model.badgeText
            systemImage: "checkmark.circle.fill"
            tint: Theme.green
        }
        // The prices at the chart's top and bottom, its days under it.
        Row {
            visible: section.model.hasHistory
            width: parent.width
            height: 120
            spacing: 8

            Item {
                id: priceAxis

                width: Math.max(highPrice.implicitWidth, lowPrice.implicitWidth)
                height: parent.height

                Text {
                    id: highPrice

                    objectName: "historyAxisHigh"
                    anchors.right: parent.right
                    text: section.model.highText
                    font: Theme.caption
                    color: Theme.secondary
                }
                Text {
                    id: lowPrice

                    objectName: "historyAxisLow"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: section.model.lowText
                    font: Theme.caption
                    color: Theme.secondary
                }
            }
            Charts.LineChart {
                objectName: "historyChart"
                width: parent.width - priceAxis.width - parent.spacing
                height: parent.height
                lineWidth: 2
                fillOpacity: 0.15
                yRange {
                    automatic: false
                    from: section.model.low
                    to: section.model.high
                }
                colorSource: Charts.SingleValueSource { value: Theme.accent }
                nameSource: Charts.SingleValueSource { value: section.header }
                valueSources: [Charts.ArraySource { array: section.model.prices }]
            }
        }
        Item {
            visible: section.model.hasHistory
            x: priceAxis.width + 8
            width: parent.width - x
            height: firstDay.implicitHeight

            Text {
                id: firstDay

                text: section.model.firstDayText
                font: Theme.caption
                color: Theme.secondary
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: section.model.middleDayText
                font: Theme.caption
                color: Theme.secondary
            }
            Text {
                anchors.right: parent.right
                text: section.model.lastDayText
                font: Theme.caption
                color: Theme.secondary
            }
        }
        Text {
            objectName: "historyEmpty"
            visible: !section.model.hasHistory && !section.model.loading
            width: parent.width
            text: section.model.emptyText
            font: Theme.subheadline
            color: Theme.secondary
            wrapMode: Text.Wrap
        }
    }
    LabeledRow {
        objectName: "historyLow"
        visible: section.model.hasHistory
        label: "Plus bas"
        value: section.model.lowText
    }
    LabeledRow {
        objectName: "historyHigh"
        visible: section.model.hasHistory
        label: "Plus haut"
        value: section.model.highText
    }
}
