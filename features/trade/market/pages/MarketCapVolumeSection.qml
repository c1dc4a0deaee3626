import QtQuick
import App
import App.features.trade

// The market-cap and volume card of the Data page: one of three panels (total market cap, market
// cap per coin, trade volume), each a header, a chart with a tap-to-inspect trackball and five
// times, and the buttons that switch panels. Empty until the total market cap has arrived.
Rectangle {
    id: root

    property MarketDataPageController controller: null
    readonly property color accent: "#00ADCB"
    readonly property bool shown: root.controller !== null && root.controller.totalMarketCapPanel.shown === true

    objectName: "marketCapVolumeSection"
    height: root.shown ? body.implicitHeight : 0
    radius: 4
    color: "transparent"
    border.width: root.shown ? 1 : 0
    border.color: AppTheme.colors.borderDefault

    component ChangeBadge: Rectangle {
        property string ratio
        property bool falling
        height: ScreenUtil.h(24)
        width: badgeRow.implicitWidth + ScreenUtil.w(12)
        radius: 4
        color: falling ? AppTheme.colors.negativeBg : AppTheme.colors.positiveBg
        Row {
            id: badgeRow
            anchors.centerIn: parent
            spacing: ScreenUtil.w(2)
            ExImage { anchors.verticalCenter: parent.verticalCenter; name: falling ? "caret_down" : "caret_up" }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: ratio
                color: falling ? AppTheme.colors.negative : AppTheme.colors.positive
                font.family: AppTheme.fontFamily
                font.weight: Font.Medium
                font.pointSize: ScreenUtil.pxFont(10)
            }
        }
    }

    // A chart with its trackball tooltip and the five times under it.
    component ChartBlock: Column {
        id: block
        property var panel: ({})
        property bool stacked: false
        property alias chart: chartItem
        width: parent ? parent.width : 0
        Item {
            width: parent.width
            height: ScreenUtil.h(150)
            MarketCapChart {
                id: chartItem
                objectName: block.objectName + "Chart"
                anchors.fill: parent
                stacked: block.stacked
                series: block.panel.series ?? []
                // The curve is the page's accent whatever the change; the badge above tells the direction.
                lineColor: root.accent
                fillTopColor: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.25)
                fillBottomColor: Qt.rgba(AppTheme.colors.bg2.r, AppTheme.colors.bg2.g, AppTheme.colors.bg2.b, 0.25)
                labelColor: AppTheme.colors.textSecondary
                trackballColor: AppTheme.colors.borderDefault
                labelFont.family: AppTheme.fontFamily
                labelFont.pointSize: ScreenUtil.spFont(10)
                TapHandler { onTapped: (point) => chartItem.touch(point.position.x) }
            }
            Rectangle {
                objectName: block.objectName + "Tooltip"
                visible: chartItem.trackballIndex >= 0
                x: Math.max(0, Math.min(chartItem.trackballX - width / 2, chartItem.plotWidth - width))
                y: ScreenUtil.h(4)
                width: tip.implicitWidth + ScreenUtil.w(12)
                height: tip.implicitHeight + ScreenUtil.h(8)
                radius: 3
                color: AppTheme.colors.bg2
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                Text {
                    id: tip
                    anchors.centerIn: parent
                    horizontalAlignment: Text.AlignHCenter
                    // a multiple of the text size, as the design counts it
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 10 * (block.stacked ? 1.6 : 1.0)
                    textFormat: Text.PlainText
                    text: chartItem.tooltipText
                    color: AppTheme.colors.textPrimary
                    font.family: AppTheme.fontFamily
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.pxFont(10)
                }
            }
        }
        // The times end 8 before a hidden text as wide as the panel's placeholder figure, so they
        // span the plot and not the value labels at the right.
        TextMetrics {
            id: placeholderMetrics
            font: timeStyle.textStyle.font
            text: block.panel.placeholder ?? ""
        }
        TokenText { id: timeStyle; visible: false; token: "regular10textSecondary" }
        Item {
            objectName: block.objectName + "Times"
            width: Math.max(0, parent.width - ScreenUtil.w(8) - placeholderMetrics.advanceWidth)
            height: ScreenUtil.h(18)
            Repeater {
                model: block.panel.timeLabels ?? []
                delegate: TokenText {
                    required property string modelData
                    required property int index
                    objectName: block.objectName + "Time" + index
                    anchors.verticalCenter: parent.verticalCenter
                    x: index * (parent.width - width) / 4
                    token: "regular10textSecondary"
                    text: modelData
                }
            }
        }
    }

    Column {
        id: body
        x: ScreenUtil.w(12)
        width: parent.width - 2 * ScreenUtil.w(12)
        visible: root.shown
        topPadding: ScreenUtil.h(12)
        bottomPadding: ScreenUtil.h(12)

        // Total market cap / trade volume: the latest figure, its change and the area chart.
        Column {
            id: singlePanel
            readonly property bool volume: root.controller !== null && root.controller.showTradingVolume
            readonly property var panel: !root.controller ? ({}) : volume ? root.controller.tradeVolumePanel
                                                                          : root.controller.totalMarketCapPanel
            objectName: volume ? "volumePanel" : "totalPanel"
            visible: root.controller !== null && (root.controller.showTotalMarketCap || root.controller.showTradingVolume)
            width: parent.width
            spacing: ScreenUtil.h(7)
            Row {
                spacing: ScreenUtil.w(6)
                TokenText {
                    objectName: "singlePanelLatest"
                    anchors.verticalCenter: parent.verticalCenter
                    token: "semiBold20textPrimary"
                    text: singlePanel.panel.latestText ?? ""
                }
                ChangeBadge {
                    objectName: "singlePanelBadge"
                    anchors.verticalCenter: parent.verticalCenter
                    ratio: singlePanel.panel.ratio ?? ""
                    falling: singlePanel.panel.falling === true
                }
            }
            ChartBlock {
                objectName: "singleChart"
                panel: singlePanel.panel
            }
            Item { width: 1; height: ScreenUtil.h(14) - singlePanel.spacing }
        }

        // Market cap per coin: the legend and the stacked chart.
        Column {
            id: breakdown
            readonly property var panel: root.controller ? root.controller.breakdownPanel : ({})
            objectName: "breakdownPanel"
            visible: root.controller !== null && root.controller.showMarketCapBreakdown
            width: parent.width
            spacing: ScreenUtil.h(6)
            Rectangle {
                width: parent.width
                height: legend.implicitHeight + ScreenUtil.h(16)
                radius: 4
                color: AppTheme.colors.bg2
                Row {
                    id: legend
                    anchors.verticalCenter: parent.verticalCenter
                    x: ScreenUtil.w(8)
                    width: parent.width - 2 * ScreenUtil.w(8)
                    Repeater {
                        model: breakdown.panel.entries ?? []
                        delegate: Column {
                            required property var modelData
                            required property int index
                            objectName: "legend_" + modelData.symbol
                            width: legend.width / Math.max(1, (breakdown.panel.entries ?? []).length)
                            spacing: ScreenUtil.h(2)
                            Row {
                                spacing: ScreenUtil.w(4)
                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: ScreenUtil.w(8)
                                    height: ScreenUtil.w(8)
                                    radius: width / 2
                                    color: modelData.color
                                }
                                TokenText { token: "medium10textSecondary"; text: modelData.symbol }
                            }
                            TokenText { token: "semiBold14textPrimary"; text: modelData.marketCapText }
                            Row {
                                spacing: ScreenUtil.w(2)
                                ExImage { anchors.verticalCenter: parent.verticalCenter; name: modelData.falling ? "caret_down" : "caret_up" }
                                Text {
                                    textFormat: Text.PlainText
                                    text: modelData.ratio
                                    color: modelData.falling ? AppTheme.colors.negative : AppTheme.colors.positive
                                    font.family: AppTheme.fontFamily
                                    font.weight: Font.Medium
                                    font.pointSize: ScreenUtil.pxFont(12)
                                }
                            }
                        }
                    }
                }
            }
            ChartBlock {
                objectName: "breakdownChart"
                stacked: true
                panel: breakdown.panel
            }
            Item { width: 1; height: ScreenUtil.h(14) - breakdown.spacing }
        }

        Flickable {
            width: parent.width
            height: ScreenUtil.h(24)
            contentWidth: buttons.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: buttons
                spacing: ScreenUtil.w(8)
                Repeater {
                    model: [Lt.text("market_data_total_marketcap"), Lt.text("market_data_marketcap_detail"),
                            Lt.text("market_data_trading_volume")]
                    delegate: CustomInkWell {
                        id: panelButton
                        required property string modelData
                        required property int index
                        readonly property bool selected: root.controller !== null
                                                         && [root.controller.showTotalMarketCap, root.controller.showMarketCapBreakdown,
                                                             root.controller.showTradingVolume][index]
                        objectName: "panelButton" + index
                        width: buttonLabel.implicitWidth + ScreenUtil.w(16)
                        height: ScreenUtil.h(24)
                        onTap: root.controller.selectPanel(index)
                        Rectangle {
                            objectName: "panelButtonFill" + panelButton.index
                            anchors.fill: parent
                            radius: 4
                            color: panelButton.selected ? root.accent : "transparent"
                            border.width: 1
                            border.color: panelButton.selected ? root.accent : AppTheme.colors.borderDefault
                        }
                        Text {
                            id: buttonLabel
                            objectName: "panelButtonLabel" + panelButton.index
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: panelButton.modelData
                            color: panelButton.selected ? "#FFFFFF" : AppTheme.colors.textSecondary
                            font.family: AppTheme.fontFamily
                            font.weight: Font.Medium
                            font.pointSize: ScreenUtil.pxFont(10)
                        }
                    }
                }
            }
        }
    }
}
