import QtQuick
import QtQuick.Controls
import App

// The chart section: seven intervals with the settings icon at the end of the bar, and the candles
// of the current symbol from the futures K-line feed with one entry line per open position.
Column {
    id: root

    property QtObject ctl
    // The controller's chart (EventContractChart): intervals, loading and the follow.
    readonly property QtObject klines: root.ctl ? root.ctl.chart : null

    objectName: "ecChartSection"

    // The chart reads its colours from the theme.
    readonly property string _palette: [AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                        AppTheme.colors.bgCommonPrimary].join("|")
    on_PaletteChanged: root.applyPalette()
    onKlinesChanged: root.attach()
    function applyPalette() {
        if (root.klines)
            root.klines.applyChartColors(AppTheme.isDarkMode, AppTheme.colors.positive, AppTheme.colors.negative,
                                      AppTheme.colors.bgCommonPrimary)
    }
    function attach() {
        if (!root.klines)
            return
        root.klines.attachChart(chart)
        root.applyPalette()
    }

    Item {
        objectName: "ecKlineIntervalBar"
        width: parent.width
        height: ScreenUtil.h(32)
        Row {
            id: intervals
            width: parent.width - settings.width - ScreenUtil.w(8)
            height: parent.height
            Repeater {
                model: root.klines ? root.klines.klineIntervalLabels : []
                delegate: Item {
                    id: cell
                    required property string modelData
                    required property int index
                    readonly property bool chosen: root.klines !== null && root.klines.klineIntervalIndex === index
                    objectName: "ecKlineInterval" + index
                    width: intervals.width / 7
                    height: intervals.height
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: cell.modelData
                        color: cell.chosen ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: cell.chosen ? Font.DemiBold : Font.Normal
                    }
                    TapHandler {
                        onTapped: {
                            const i = cell.index
                            if (root.klines)
                                root.klines.onKlineIntervalSelected(i)
                        }
                    }
                }
            }
        }
        ThemedImage {
            id: settings
            objectName: "ecChartSettings"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(18)
            height: ScreenUtil.w(18)
            source: "qrc:/assets/image/svg/icon_kline_setting.svg"
            tint: AppTheme.colors.textSecondary
            TapHandler {
                margin: 8
                onTapped: if (root.ctl) root.ctl.openSettingsSheet()
            }
        }
    }

    KChartWidget {
        id: chart
        objectName: "ecKlineChart"
        width: parent.width
        mainChartHeight: ScreenUtil.w(200)
        secondaryHeight: 0
        height: implicitHeight

        BusyIndicator {
            objectName: "ecKlineLoading"
            anchors.centerIn: parent
            width: 32
            height: 32
            running: root.klines !== null && root.klines.klineLoading
            visible: running
        }
    }

    Component.onCompleted: root.attach()
}
