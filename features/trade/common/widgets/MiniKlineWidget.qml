import QtQuick
import App
import App.features.trade

// The compact price chart of a trade page: a row of period tabs over the candle chart. It follows its
// candles only while shown; a tap or long press on the chart hands the price there to priceTap.
Item {
    id: root
    objectName: "miniKlineWidget"
    property MiniKlineMarketController controller
    property string marketType: "1"
    property string symbol: ""
    /// The volume pane and the chart height (the K-line page passes its own).
    property bool withVolume: false
    /// The chart follows the order book itself for the best ask and bid (a page without its own book).
    property bool followDepth: false
    /// The loading view shows from the start, until the first candles come.
    property bool initialLoading: true
    property real mainChartHeight: ScreenUtil.w(200)
    readonly property alias state: chartState
    signal priceTap(string price)

    implicitWidth: 375
    implicitHeight: column.implicitHeight

    MiniKlineWidgetState {
        id: chartState
        marketType: root.marketType
        controller: root.controller
        symbol: root.symbol
        withVolume: root.withVolume
        followDepth: root.followDepth
        initialLoading: root.initialLoading
        // Off screen (hidden, or a hidden page) it follows nothing.
        active: root.visible && root.width > 0
        onPriceTapped: (price) => root.priceTap(price)
    }

    // The chart reads colours from the theme carrier above it.
    readonly property string _palette: [AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                        AppTheme.colors.bgCommonPrimary].join("|")
    on_PaletteChanged: applyPalette()
    function applyPalette() {
        chartState.applyColors(AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                               AppTheme.colors.bgCommonPrimary)
    }

    Column {
        id: column
        width: parent.width

        Rectangle {
            objectName: "miniKlinePeriodBar"
            width: parent.width
            height: ScreenUtil.w(32)
            color: AppTheme.colors.bgCommonPrimary
            Rectangle { width: parent.width; height: ScreenUtil.w(0.5); color: AppTheme.colors.dividerColor }
            ListView {
                id: periods
                objectName: "miniKlinePeriods"
                anchors.fill: parent
                anchors.leftMargin: ScreenUtil.w(8)
                anchors.rightMargin: ScreenUtil.w(8)
                orientation: ListView.Horizontal
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: chartState.periodLabels
                currentIndex: chartState.selectedIndex
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool selected: index === chartState.selectedIndex
                    objectName: "miniKlinePeriod_" + index
                    width: pill.width + ScreenUtil.w(8)
                    height: periods.height
                    Rectangle {
                        id: pill
                        anchors.centerIn: parent
                        width: label.implicitWidth + ScreenUtil.w(16)
                        height: label.implicitHeight + ScreenUtil.w(4)
                        radius: height / 2
                        color: tab.selected ? AppTheme.colors.btnSecondary : "transparent"
                        border.width: tab.selected ? 0.5 : 0
                        border.color: AppTheme.colors.border
                        Text {
                            id: label
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: tab.modelData
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(10)
                            lineHeightMode: Text.FixedHeight
                            lineHeight: 1.4 * ScreenUtil.fontPixels(font)
                            color: tab.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: chartState.selectPeriod(tab.index) }
                }
            }
        }

        KChartWidget {
            id: chart
            objectName: "miniKlineChart"
            width: parent.width
            mainChartHeight: root.mainChartHeight
            secondaryHeight: ScreenUtil.w(64)
            height: implicitHeight

            KLineLoadingWidget {
                objectName: "miniKlineLoading"
                anchors.fill: parent
                visible: chartState.loading
            }
        }

        Rectangle { width: parent.width; height: ScreenUtil.w(0.5); color: AppTheme.colors.dividerColor }
    }

    Component.onCompleted: { applyPalette(); chartState.attach(chart) }
}
