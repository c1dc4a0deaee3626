import QtQuick
import App

// The K-line screen of one market: the pair's last price, 24-hour change, high, low and volumes over
// the candle chart with its period tabs and volume pane. Turned sideways it stays this page; the chart
// takes the window's width and the remaining height.
Rectangle {
    id: root
    objectName: "klineOrientationPage"
    property var routeParameters: ({})
    property KlineOrientationPageState pageState: KlineOrientationPageState {
        type: root.routeParameters && root.routeParameters.type ? root.routeParameters.type : "1"
        symbol: root.routeParameters && root.routeParameters.symbol ? root.routeParameters.symbol : "btc_usdt"
    }
    readonly property bool landscape: width > height
    // Sideways the header shrinks to its four figure rows, so the chart keeps most of the height.
    readonly property real headerHeight: landscape ? ScreenUtil.w(72) : ScreenUtil.w(100)
    color: AppTheme.colors.bgCommonPrimary

    Component.onCompleted: if (visible) pageState.onVisible()
    onVisibleChanged: visible ? pageState.onVisible() : pageState.onInvisible()
    Component.onDestruction: pageState.onInvisible()

    AppNavBar {
        id: bar
        objectName: "klineNavBar"
        width: parent.width
        title: root.pageState.title
    }

    Flickable {
        id: scroller
        objectName: "klineScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The chart takes the horizontal drags.
        interactive: contentHeight > height

        Column {
            id: column
            width: scroller.width

            Item {
                objectName: "klineHeader"
                width: parent.width
                height: root.headerHeight

                Column {
                    anchors.left: parent.left
                    anchors.leftMargin: ScreenUtil.w(16)
                    anchors.right: figures.left
                    anchors.rightMargin: ScreenUtil.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(4)
                    Text {
                        objectName: "klineLastPrice"
                        width: parent.width
                        text: root.pageState.lastPrice
                        elide: Text.ElideRight
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(26)
                        font.weight: Font.DemiBold
                        color: root.pageState.changeSign > 0 ? AppTheme.colors.positive
                             : root.pageState.changeSign < 0 ? AppTheme.colors.negative : AppTheme.colors.textPrimary
                    }
                    Text {
                        objectName: "klineChange"
                        text: root.pageState.changeText
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Medium
                        color: root.pageState.changeSign > 0 ? AppTheme.colors.positive
                             : root.pageState.changeSign < 0 ? AppTheme.colors.negative : AppTheme.colors.textTertiary
                    }
                }

                Column {
                    id: figures
                    anchors.right: parent.right
                    anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(150)
                    spacing: ScreenUtil.w(3)
                    Repeater {
                        model: [
                            { name: "klineHigh", caption: Lt.text("k_line_24h_high"), value: root.pageState.high },
                            { name: "klineLow", caption: Lt.text("k_line_24h_low"), value: root.pageState.low },
                            { name: "klineQuoteVol", caption: Lt.text("k_line_24h_vol").replace("%1$s", root.pageState.quoteName),
                              value: root.pageState.quoteVolume },
                            { name: "klineBaseVol", caption: Lt.text("k_line_24h_vol").replace("%1$s", root.pageState.baseName),
                              value: root.pageState.baseVolume }
                        ]
                        delegate: Item {
                            required property var modelData
                            width: figures.width
                            height: ScreenUtil.w(15)
                            Text {
                                anchors.left: parent.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.caption
                                font.family: AppTheme.fontFamily
                                font.pointSize: ScreenUtil.spFont(10)
                                color: AppTheme.colors.textSecondary
                            }
                            Text {
                                objectName: modelData.name
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.value
                                font.family: AppTheme.fontFamily
                                font.pointSize: ScreenUtil.spFont(10)
                                font.weight: Font.Medium
                                color: AppTheme.colors.textPrimary
                            }
                        }
                    }
                }
            }

            Rectangle { width: parent.width; height: 6; color: AppTheme.colors.bgStrokePrimaryLine }

            MiniKlineWidget {
                id: chart
                objectName: "klineChart"
                width: parent.width
                controller: root.pageState.chartController
                marketType: root.pageState.marketTypeWire
                symbol: root.pageState.symbol
                withVolume: true
                // What the window leaves under the header; upright never less than the stored chart height
                // (the page scrolls then), so nothing is left blank below the chart.
                readonly property real spareHeight: Math.max(ScreenUtil.w(80), scroller.height - root.headerHeight - 6 - ScreenUtil.w(32) - ScreenUtil.w(64) - 1)
                mainChartHeight: root.landscape
                                 ? spareHeight
                                 : Math.max(spareHeight, KlineSettingsStore.params ? KlineSettingsStore.params.chartHeight : 330)
            }
        }
    }
}
