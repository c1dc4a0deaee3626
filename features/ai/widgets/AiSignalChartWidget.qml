import QtQuick
import App
import App.features.ai
import App.features.trade

// The signal chart section: title, the 4/12/24 h window selector, the window's yield, order count and
// win rate, and the 5-minute candles with a B or S mark at every signal.
Column {
    id: root
    objectName: "aiSignalChart"
    property var ctrl
    readonly property var hours: [4, 12, 24]
    readonly property int selectedCell: ctrl ? Math.max(0, hours.indexOf(ctrl.aiSignalRangeHours)) : 2
    readonly property alias chartState: chartState
    spacing: ScreenUtil.w(10)

    AiSignalChartState {
        id: chartState
        controller: root.ctrl
    }

    AiLabelText {
        objectName: "aiSignalChartTitle"
        width: parent.width
        text: Lt.text("ai_text_ai_signal_point") + " （BTCUSDT " + Lt.text("futures_perpetual") + "）"
        bold: true
        size: 15
    }

    Rectangle {
        width: parent.width
        height: box.implicitHeight + ScreenUtil.w(20)
        radius: ScreenUtil.w(8)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.dividerColor

        Column {
            id: box
            x: ScreenUtil.w(10)
            y: ScreenUtil.w(10)
            width: parent.width - 2 * x
            spacing: ScreenUtil.w(12)

            // Window selector: a track of three cells with a thumb that slides under the chosen one.
            Rectangle {
                id: track
                objectName: "aiSignalRangeBar"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, ScreenUtil.w(323))
                height: 24
                radius: height / 2
                color: AppTheme.colors.pageTertiary
                readonly property real cell: width / 3
                Rectangle {
                    objectName: "aiSignalRangeThumb"
                    x: track.cell * root.selectedCell + 2
                    y: 2
                    width: track.cell - 4
                    height: track.height - 4
                    radius: height / 2
                    color: AppTheme.colors.bgCommonPrimary
                    Behavior on x { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
                }
                Row {
                    Repeater {
                        model: root.hours
                        Item {
                            required property int modelData
                            required property int index
                            objectName: "aiSignalRange_" + modelData
                            width: track.cell
                            height: track.height
                            Text {
                                anchors.centerIn: parent
                                textFormat: Text.PlainText
                                text: modelData + "h"
                                font.family: AppTheme.fontFamily
                                font.pointSize: ScreenUtil.spFont(12)
                                color: index === root.selectedCell ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.OutCubic } }
                            }
                            TapHandler { onTapped: if (root.ctrl) root.ctrl.aiSignalRangeHours = modelData }
                        }
                    }
                }
            }

            // Statistics of the window.
            Item {
                width: parent.width
                height: stats.implicitHeight
                Row {
                    id: stats
                    width: parent.width
                    Repeater {
                        model: [{ key: "ai_p2_text2", value: "returns" }, { key: "ai_p2_text3", value: "orders" },
                                { key: "ai_p2_text4", value: "winRate" }]
                        Column {
                            required property var modelData
                            required property int index
                            width: stats.width / 3
                            spacing: ScreenUtil.w(4)
                            AiLabelText {
                                width: parent.width
                                horizontalAlignment: index === 2 ? Text.AlignRight : index === 1 ? Text.AlignHCenter : Text.AlignLeft
                                text: Lt.text(modelData.key)
                                look: "secondary"
                                size: 12
                            }
                            AiLabelText {
                                objectName: "aiSignalStat_" + modelData.value
                                width: parent.width
                                horizontalAlignment: index === 2 ? Text.AlignRight : index === 1 ? Text.AlignHCenter : Text.AlignLeft
                                text: root.ctrl ? root.ctrl.signalStatsTexts[modelData.value] : "--"
                                bold: true
                                size: 14
                            }
                        }
                    }
                }
            }

            // The K-line screens' chart panel without its interval and indicator bars: the candles
            // with their signal marks, and the panel's loading view while they load.
            KChartMainWidget {
                objectName: "aiSignalChartPanel"
                width: parent.width
                aiChart: chartState
                mainChartHeight: 380
                showIntervalBar: false
                isAiSignal: true
                isLoading: root.ctrl ? root.ctrl.signalKlineLoading : false
            }
        }
    }
}
