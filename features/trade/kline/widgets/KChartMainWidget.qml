import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The chart panel every candle screen embeds: an interval bar, the candle chart (or, on the K-line
// pages, the depth chart) with its loading view, and the indicator bar. "market" is the K-line
// pages' layout, fed by their page state; "eventContract" is the event-contract page's, fed by its
// chart (intervals, loading and the follow) and always drawing the open predictions.
Column {
    id: root
    objectName: "kChartMainWidget"
    property KLineMainPageState pageState
    /// The event-contract page's chart (EventContractChart) in the "eventContract" layout.
    property QtObject eventChart
    /// A chart state of its own (the AI signal chart's): it feeds the candles and marks itself; the panel
    /// draws the market layout around it with the inputs below.
    property QtObject aiChart
    property bool showIntervalBar: true
    /// AI-signal mode: no indicator bar at all.
    property bool isAiSignal: false
    /// The loading flag where no page state or event chart gives one.
    property bool isLoading: false
    property int secondaryCount: 0
    property string intervalBarLayout: "market"
    /// The landscape page takes all the height it is given; the portrait page sizes the chart itself.
    property bool fillHeight: false
    property bool showDepthTab: true
    property bool showFullScreen: true
    /// The candle area's height where the embedding screen gives one (the event-contract page).
    property real mainChartHeight: -1
    signal fullScreenTap()
    signal settingTap()

    readonly property bool market: intervalBarLayout !== "eventContract"
    /// The landscape page's own bar and indicator row: 30 high, h6 tabs, the chart framed.
    readonly property bool landscape: market && pageState !== null && pageState.fullscreen
    readonly property bool candles: market ? (!pageState || pageState.isShowKline) : true
    readonly property bool loading: market ? (pageState !== null ? pageState.isLoading && candles : isLoading)
                                           : (eventChart !== null && eventChart.klineLoading)
    readonly property int candleCount: market ? (pageState ? pageState.candleCount : 0)
                                              : (eventChart ? eventChart.klineCandleCount : 0)
    readonly property real barHeight: 28
    readonly property real intervalBarHeight: landscape ? 30 : barHeight
    readonly property real chartHeight: fillHeight
        ? Math.max(80, height - intervalBarHeight - barHeight - 1)
        : !market || aiChart !== null ? Math.max(0, mainChartHeight) + 64 * secondaryCount
        : (pageState && pageState.isShowKline ? pageState.mainChartHeight + 64 * pageState.secondaryCount : 300)

    // The charts read colours from the theme carrier above them.
    readonly property string _palette: [AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                        AppTheme.colors.bgCommonPrimary, AppTheme.colors.brand].join("|")
    on_PaletteChanged: applyPalette()
    onEventChartChanged: attachCharts()
    onAiChartChanged: attachCharts()
    function applyPalette() {
        if (market && pageState)
            pageState.applyColors(AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                  AppTheme.colors.bgCommonPrimary)
        if (!market && eventChart)
            eventChart.applyChartColors(AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                        AppTheme.colors.bgCommonPrimary, AppTheme.colors.brand)
        if (market && aiChart)
            aiChart.applyColors(AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                AppTheme.colors.bgCommonPrimary)
    }
    function attachCharts() {
        if (market && pageState) {
            pageState.attach(chart)
            pageState.attachDepth(depth)
        } else if (!market && eventChart) {
            eventChart.attachChart(chart)
        } else if (market && aiChart) {
            aiChart.attach(chart)
        }
        applyPalette()
    }
    Component.onCompleted: attachCharts()

    // The drop-down of the intervals after the first five, opened under the bar.
    function showIntervalSelectDialog() {
        const top = intervalBar.mapToItem(null, 0, intervalBar.height)
        moreDialog.top = top ? top.y : 0
        moreDialog.open()
    }

    Item {
        id: intervalBar
        objectName: "klineIntervalBar"
        visible: root.market && root.showIntervalBar
        width: parent.width
        height: root.intervalBarHeight
        Rectangle {
            visible: !root.landscape
            anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.bgStrokePrimaryLine
        }

        Flickable {
            id: tabsView
            anchors.left: parent.left
            height: parent.height
            width: Math.min(tabs.width, Math.max(0, parent.width - settings.width - settings.anchors.rightMargin
                                                  - (root.showDepthTab ? 20 + 0.5 + 15 + depthTab.implicitWidth : 0)))
            contentWidth: tabs.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: tabs
                height: parent.height
                Repeater {
                    model: root.pageState ? root.pageState.intervalLabels : []
                    delegate: Item {
                        id: tab
                        required property int index
                        required property string modelData
                        readonly property bool selected: root.pageState && root.pageState.selectedIntervalTab === index
                        objectName: "klineInterval_" + index
                        width: label.implicitWidth + 16
                        height: intervalBar.height
                        Text {
                            id: label
                            objectName: "klineIntervalLabel_" + tab.index
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: tab.modelData
                            font.family: AppTheme.fontFamily
                            // The landscape tabs are the trade heading h6: 11 logical pixels, not scaled.
                            font.pointSize: ScreenUtil.pxFont(root.landscape ? 11 : 12)
                            font.weight: root.landscape && !tab.selected ? Font.Normal : Font.Medium
                            color: !tab.selected ? AppTheme.colors.textTertiary
                                                 : root.landscape ? AppTheme.colors.white78 : AppTheme.colors.textPrimary
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.pageState.selectIntervalTab(tab.index) }
                    }
                }
                Item {
                    id: more
                    objectName: "klineIntervalMore"
                    readonly property bool strong: root.pageState !== null && (root.pageState.moreSelected || moreDialog.opened)
                    width: moreRow.implicitWidth + 16
                    height: intervalBar.height
                    Row {
                        id: moreRow
                        anchors.centerIn: parent
                        spacing: root.landscape ? 3 : 2
                        Text {
                            objectName: "klineIntervalMoreLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            // While the list is open the tab reads "More" again.
                            text: moreDialog.opened ? Lt.text("flutter_more") : (root.pageState ? root.pageState.moreLabel : "")
                            font.family: AppTheme.fontFamily
                            // Landscape: the heading h5 (12 logical pixels) in the common icon-and-text inks.
                            font.pointSize: ScreenUtil.pxFont(12)
                            font.weight: root.landscape ? Font.Normal : Font.Medium
                            color: root.landscape ? (more.strong ? AppTheme.colors.textIconCommonPrimary : AppTheme.colors.textIconCommonTertiary)
                                                  : (more.strong ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary)
                        }
                        ThemedImage {
                            objectName: "klineIntervalMoreArrow"
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.landscape ? 12 : 8; height: width
                            source: root.landscape ? "assets/images/trade/icon_arrow_down.svg" : "assets/ravu_images/common/icon-down.svg"
                            tint: more.strong ? AppTheme.colors.textPrimary : AppTheme.colors.textGrey
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.showIntervalSelectDialog() }
                }
            }
        }
        Text {
            id: depthTab
            objectName: "klineDepthTab"
            visible: root.showDepthTab
            anchors.left: tabsView.right
            anchors.leftMargin: 15
            anchors.right: divider.left
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: Lt.text("k_line_depth_chart")
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(12)
            font.weight: Font.Medium
            color: root.pageState && !root.pageState.isShowKline ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
            MouseArea { anchors.fill: parent; anchors.margins: -6; onClicked: root.pageState.showDepthChart() }
        }
        Rectangle {
            id: divider
            objectName: "klineBarDivider"
            visible: root.showDepthTab
            anchors.right: settings.left
            anchors.rightMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            width: 0.5; height: 16
            color: AppTheme.colors.bgStrokePrimaryLine
        }
        Item {
            id: settings
            objectName: "klineSettings"
            anchors.right: parent.right
            anchors.rightMargin: root.landscape ? 0 : 16
            anchors.verticalCenter: parent.verticalCenter
            width: root.landscape ? 34 : 16; height: root.landscape ? 34 : intervalBar.height
            ThemedImage {
                anchors.centerIn: parent
                width: 16; height: 16
                source: root.landscape ? "assets/images/trade/settings.svg" : "assets/image/svg/icon_kline_setting.svg"
                // Drawn black: tinted so it shows on either theme.
                tint: AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.pageState.openSettings() }
        }
    }

    // The event-contract bar: every interval in an equal share, then the settings icon.
    Item {
        objectName: "ecKlineIntervalBar"
        visible: !root.market
        width: parent.width
        height: root.barHeight
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.bgStrokePrimaryLine }
        Row {
            id: ecTabs
            x: 16
            width: parent.width - 16 - 8 - ecSettings.width - ecSettings.anchors.rightMargin
            height: parent.height
            Repeater {
                model: root.eventChart ? root.eventChart.klineIntervalLabels : []
                delegate: Item {
                    id: ecTab
                    required property string modelData
                    required property int index
                    readonly property bool chosen: root.eventChart !== null && root.eventChart.klineIntervalIndex === index
                    objectName: "ecKlineInterval" + index
                    width: ecTabs.width / Math.max(1, root.eventChart ? root.eventChart.klineIntervalLabels.length : 1)
                    height: ecTabs.height
                    Text {
                        anchors.centerIn: parent
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textFormat: Text.PlainText
                        text: ecTab.modelData
                        color: ecTab.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(12)
                        font.weight: Font.Medium
                    }
                    TapHandler {
                        onTapped: {
                            const i = ecTab.index
                            if (root.eventChart)
                                root.eventChart.onKlineIntervalSelected(i)
                        }
                    }
                }
            }
        }
        ThemedImage {
            id: ecSettings
            objectName: "ecChartSettings"
            anchors.right: parent.right
            // The page's inset, as on the market layout: the icon never touches the screen edge.
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "assets/image/svg/icon_kline_setting.svg"
            tint: AppTheme.colors.textSecondary
            TapHandler {
                margin: 8
                onTapped: root.settingTap()
            }
        }
    }

    Item {
        id: chartBox
        objectName: "klineChartBox"
        width: parent.width
        height: root.chartHeight
        Rectangle {
            objectName: "klineChartFrame"
            visible: root.landscape
            anchors.fill: parent
            z: 1
            color: "transparent"
            border.width: 0.5
            border.color: AppTheme.colors.inputBackground
        }

        KChartWidget {
            id: chart
            objectName: !root.market ? "ecKlineChart" : root.aiChart ? "aiSignalCandles" : "klineChart"
            anchors.fill: parent
            visible: root.candles
            mainChartHeight: root.fillHeight ? -1 : !root.market || root.aiChart ? Math.max(0, root.mainChartHeight)
                                                  : (root.pageState ? root.pageState.mainChartHeight : 300)
            totalHeight: parent.height
        }
        DepthChart {
            id: depth
            objectName: "klineDepthChart"
            anchors.fill: parent
            visible: root.market && root.pageState !== null && !root.pageState.isShowKline
        }
        // Over the lower left corner, its bottom 60 above the panel's over candles and 30 over the
        // depth chart; the indicator bar below takes part of that.
        Item {
            objectName: "klineFullScreen"
            visible: root.market && root.showFullScreen && root.showIntervalBar
            x: 16
            width: 16; height: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: (root.candles ? 60 : 30) - root.barHeight
            ThemedImage {
                anchors.fill: parent
                source: "assets/images/trade/full_screen.svg"
                // Drawn black: tinted so it shows on either theme.
                tint: AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.fullScreenTap() }
        }
        KLineLoadingWidget {
            objectName: !root.market ? "ecKlineLoading" : root.aiChart ? "aiSignalChartLoading" : "klineLoading"
            anchors.centerIn: parent
            width: parent.width
            height: Math.min(parent.height, 120)
            visible: root.loading && !root.landscape
        }
        // The landscape chart's own small spinner, the same ink in both themes.
        CircularProgressIndicator {
            objectName: "klineLandscapeLoading"
            anchors.centerIn: parent
            size: 15
            lineWidth: 2
            color: "#FF151517"
            visible: root.loading && root.landscape
        }
    }

    // Laid out always (its 28 stay), shown only over candles on the K-line pages.
    Item {
        id: indicatorBar
        objectName: "klineIndicatorBar"
        visible: !root.isAiSignal
        readonly property bool shown: root.landscape || (root.market && root.candles && root.candleCount > 0)
        width: parent.width
        height: root.barHeight
        opacity: shown ? 1 : 0
        enabled: shown
        Rectangle { width: parent.width; height: 0.5; color: root.landscape ? AppTheme.colors.inputBackground : AppTheme.colors.bgStrokePrimaryLine }

        Row {
            id: mainGroup
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.pageState ? root.pageState.mainLabels : []
                delegate: Item {
                    id: m
                    required property int index
                    required property string modelData
                    readonly property bool chosen: root.pageState && root.pageState.mainChosen[index] === true
                    objectName: "klineMain_" + modelData
                    width: mLabel.implicitWidth + (root.landscape ? 40 : 16)
                    height: indicatorBar.height
                    Text {
                        id: mLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: m.modelData
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(10)
                        font.weight: m.chosen ? Font.Medium : Font.Normal
                        color: m.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.pageState.toggleMain(m.index) }
                }
            }
        }
        Rectangle {
            id: split
            anchors.left: mainGroup.right
            anchors.verticalCenter: parent.verticalCenter
            width: 1; height: 12
            color: AppTheme.colors.inputBackground
        }
        Flickable {
            anchors.left: split.right
            anchors.right: parent.right
            height: parent.height
            contentWidth: secondaryRow.implicitWidth
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: secondaryRow
                height: parent.height
                Repeater {
                    model: root.pageState ? root.pageState.secondaryLabels : []
                    delegate: Item {
                        id: s
                        required property int index
                        required property string modelData
                        readonly property bool chosen: root.pageState && root.pageState.secondaryChosen[index] === true
                        objectName: "klineSecondary_" + modelData
                        width: sLabel.implicitWidth + (root.landscape ? 40 : 16)
                        height: indicatorBar.height
                        Text {
                            id: sLabel
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: s.modelData
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.pxFont(10)
                            font.weight: s.chosen ? Font.Medium : Font.Normal
                            color: s.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.pageState.toggleSecondary(s.index) }
                    }
                }
            }
        }
    }

    // Everything below the bar is dimmed 40 %; a tap outside the panel closes it.
    Popup {
        id: moreDialog
        objectName: "klineMorePopup"
        property real top: 0
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: false
        closePolicy: Popup.CloseOnEscape
        background: null
        contentItem: Item {
            MouseArea {
                objectName: "klineMoreAbove"
                width: parent.width
                height: moreDialog.top
                onClicked: moreDialog.close()
            }
            Rectangle {
                objectName: "klineMoreDim"
                y: moreDialog.top
                width: parent.width
                height: Math.max(0, parent.height - moreDialog.top)
                color: "#66000000"
                MouseArea { anchors.fill: parent; onClicked: moreDialog.close() }
            }
            KlineMoreIntervalWidget {
                objectName: "klineMoreIntervalWidget"
                y: moreDialog.top
                width: parent.width
                height: implicitHeight
                intervals: root.pageState ? root.pageState.overflowLabels : []
                selectedIndex: root.pageState ? root.pageState.selectedOverflow : -1
                crossAxisCount: root.pageState && root.pageState.fullscreen ? 6 : 4
                childAspectRatio: root.pageState && root.pageState.fullscreen ? 4 : 3
                onSelected: index => {
                    moreDialog.close()
                    root.pageState.selectOverflow(index)
                }
            }
        }
    }
}
