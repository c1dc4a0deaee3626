import QtQuick
import QtQuick.Controls
import App
import App.features.trade

// The chart panel of the K-line pages: the interval bar (eight tabs and "More"), the candle chart or
// the depth chart with its loading view, and the indicator bar that picks the main and lower
// indicators. The page state feeds both charts.
Column {
    id: root
    objectName: "kChartMainWidget"
    property KLineMainPageState pageState
    /// The landscape page takes all the height it is given; the portrait page sizes the chart itself.
    property bool fillHeight: false
    property bool showDepthTab: true
    property bool showFullScreen: true
    signal fullScreenTap()

    readonly property real barHeight: 28
    readonly property real chartHeight: fillHeight
        ? Math.max(80, height - 2 * barHeight - 1)
        : (pageState && pageState.isShowKline ? pageState.mainChartHeight + 64 * pageState.secondaryCount : 300)

    // The charts read colours from the theme carrier above them.
    readonly property string _palette: [AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                        AppTheme.colors.bgCommonPrimary].join("|")
    on_PaletteChanged: applyPalette()
    function applyPalette() {
        if (pageState)
            pageState.applyColors(AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                  AppTheme.colors.bgCommonPrimary)
    }
    Component.onCompleted: {
        if (!pageState)
            return
        pageState.attach(chart)
        pageState.attachDepth(depth)
        applyPalette()
    }

    Item {
        id: intervalBar
        objectName: "klineIntervalBar"
        width: parent.width
        height: root.barHeight

        Flickable {
            id: tabsView
            anchors.left: parent.left
            anchors.right: controls.left
            height: parent.height
            contentWidth: tabs.width
            clip: true
            boundsBehavior: Flickable.StopAtBounds
        Row {
            id: tabs
            anchors.verticalCenter: parent.verticalCenter
            Repeater {
                model: root.pageState ? root.pageState.intervalLabels : []
                delegate: Item {
                    id: tab
                    required property int index
                    required property string modelData
                    readonly property bool selected: root.pageState && root.pageState.selectedIntervalTab === index
                    objectName: "klineInterval_" + index
                    width: label.implicitWidth + 12
                    height: intervalBar.height
                    Text {
                        id: label
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: tab.modelData
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: tab.selected ? Font.Medium : Font.Normal
                        color: tab.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    }
                    MouseArea { anchors.fill: parent; onClicked: root.pageState.selectIntervalTab(tab.index) }
                }
            }
            Item {
                id: more
                objectName: "klineIntervalMore"
                readonly property bool strong: root.pageState && (root.pageState.moreSelected || morePopup.opened)
                width: moreRow.implicitWidth + 12
                height: intervalBar.height
                Row {
                    id: moreRow
                    anchors.centerIn: parent
                    spacing: 3
                    Text {
                        objectName: "klineIntervalMoreLabel"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: root.pageState ? root.pageState.moreLabel : ""
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(12)
                        color: more.strong ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    }
                    ThemedImage {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 10; height: 10
                        source: "assets/image/svg/arrow_down.svg"
                        // Drawn black: tinted so it shows on either theme.
                        tint: AppTheme.colors.textSecondary
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: morePopup.open() }
            }
            Item {
                objectName: "klineDepthTab"
                visible: root.showDepthTab
                width: depthLabel.implicitWidth + 16
                height: intervalBar.height
                Text {
                    id: depthLabel
                    anchors.centerIn: parent
                    text: Lt.text("k_line_depth_chart")
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(12)
                    font.weight: root.pageState && !root.pageState.isShowKline ? Font.Medium : Font.Normal
                    color: root.pageState && !root.pageState.isShowKline ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                }
                MouseArea { anchors.fill: parent; onClicked: root.pageState.showDepthChart() }
            }
        }

        }

        Row {
            id: controls
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Item {
                objectName: "klineSettings"
                width: 34; height: intervalBar.height
                ThemedImage {
                    anchors.centerIn: parent
                    width: 16; height: 16
                    source: "assets/image/svg/icon_kline_setting.svg"
                    // Drawn black: tinted so it shows on either theme.
                    tint: AppTheme.colors.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: root.pageState.openSettings() }
            }
        }

        Popup {
            id: morePopup
            objectName: "klineMorePopup"
            y: intervalBar.height
            width: root.width
            padding: 8
            background: Rectangle {
                color: AppTheme.colors.bgCommonPrimary
                border.width: 0.5
                border.color: AppTheme.colors.inputBackground
            }
            contentItem: Grid {
                columns: root.pageState && root.pageState.fullscreen ? 6 : 4
                spacing: 6
                Repeater {
                    model: root.pageState ? root.pageState.overflowLabels : []
                    delegate: Rectangle {
                        id: cell
                        required property int index
                        required property string modelData
                        readonly property bool selected: root.pageState && root.pageState.selectedOverflow === index
                        objectName: "klineOverflow_" + index
                        width: (root.width - 16 - 5 * 6) / 6
                        height: width / 4 + 16
                        radius: 4
                        color: selected ? AppTheme.colors.btnSecondary : AppTheme.colors.inputBackground
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: cell.modelData
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(11)
                            font.weight: cell.selected ? Font.Medium : Font.Normal
                            color: cell.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: { morePopup.close(); root.pageState.selectOverflow(cell.index) }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: chartBox
        objectName: "klineChartBox"
        width: parent.width
        height: root.chartHeight
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.inputBackground

        KChartWidget {
            id: chart
            objectName: "klineChart"
            anchors.fill: parent
            visible: !root.pageState || root.pageState.isShowKline
            mainChartHeight: root.fillHeight ? -1 : (root.pageState ? root.pageState.mainChartHeight : 300)
            totalHeight: parent.height
        }
        DepthChart {
            id: depth
            objectName: "klineDepthChart"
            anchors.fill: parent
            visible: root.pageState && !root.pageState.isShowKline
        }
        // Over the chart's lower left corner: 60 above the panel's bottom over candles (the indicator
        // bar below takes part of that), 30 over the depth chart, which has no indicator bar.
        Item {
            objectName: "klineFullScreen"
            visible: root.showFullScreen
            x: 16
            width: 16; height: 16
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.pageState && !root.pageState.isShowKline ? 30 : 60 - root.barHeight
            ThemedImage {
                anchors.fill: parent
                source: "assets/image/svg/keyboard_double_arrow_right.svg"
                // Drawn black: tinted so it shows on either theme.
                tint: AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: root.fullScreenTap() }
        }
        BusyIndicator {
            objectName: "klineLoading"
            anchors.centerIn: parent
            width: 24; height: 24
            running: root.pageState && root.pageState.isLoading && root.pageState.isShowKline
            visible: running
        }
    }

    Item {
        id: indicatorBar
        objectName: "klineIndicatorBar"
        width: parent.width
        height: root.barHeight
        visible: !root.pageState || root.pageState.isShowKline
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.inputBackground }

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
                    width: mLabel.implicitWidth + 16
                    height: indicatorBar.height
                    Text {
                        id: mLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: m.modelData
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(10)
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
                        width: sLabel.implicitWidth + 16
                        height: indicatorBar.height
                        Text {
                            id: sLabel
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: s.modelData
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(10)
                            font.weight: s.chosen ? Font.Medium : Font.Normal
                            color: s.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        }
                        MouseArea { anchors.fill: parent; onClicked: root.pageState.toggleSecondary(s.index) }
                    }
                }
            }
        }
    }
}
