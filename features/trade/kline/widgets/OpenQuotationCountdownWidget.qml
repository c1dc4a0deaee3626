import QtQuick
import App
import App.features.trade

// The countdown to a market's opening, shown instead of the chart; finish() is emitted once.
Item {
    id: root
    objectName: "openQuotationCountdown"
    property alias openTime: countdown.openTime
    readonly property alias state: countdown
    signal finish()

    OpenQuotationCountdownWidgetState {
        id: countdown
        onFinish: root.finish()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * 38
        spacing: 0
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("k_line_open_soon")
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(17)
            color: AppTheme.colors.textPrimary
        }
        Item { width: 1; height: 30 }
        // Boxes and units spread over the full width: equal room between each of the seven.
        Row {
            id: boxes
            objectName: "countdownRow"
            width: parent.width
            readonly property var cells: [
                { value: countdown.boxes[0] }, { unit: Lt.text("k_line_countdown_day") },
                { value: countdown.boxes[1] }, { unit: Lt.text("k_line_countdown_hour") },
                { value: countdown.boxes[2] }, { unit: Lt.text("k_line_countdown_minute") },
                { value: countdown.boxes[3] }
            ]
            TextMetrics { id: dayUnit; font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12); text: Lt.text("k_line_countdown_day") }
            TextMetrics { id: hourUnit; font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12); text: Lt.text("k_line_countdown_hour") }
            TextMetrics { id: minuteUnit; font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.pxFont(12); text: Lt.text("k_line_countdown_minute") }
            spacing: Math.max(0, (width - 4 * 50 - Math.ceil(dayUnit.advanceWidth) - Math.ceil(hourUnit.advanceWidth)
                                  - Math.ceil(minuteUnit.advanceWidth)) / 6)
            Repeater {
                model: boxes.cells
                delegate: Item {
                    id: cell
                    required property var modelData
                    required property int index
                    readonly property bool box: modelData.value !== undefined
                    width: box ? 50 : Math.ceil(unitText.implicitWidth)
                    height: 50
                    Rectangle {
                        objectName: cell.box ? "countdownBox_" + cell.index / 2 : "countdownUnitBox_" + cell.index
                        visible: cell.box
                        anchors.fill: parent
                        radius: 4
                        color: AppTheme.colors.backgroundCountDown
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: cell.box ? cell.modelData.value : ""
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.pxFont(27)
                            color: AppTheme.colors.textPrimary
                        }
                    }
                    Text {
                        id: unitText
                        visible: !cell.box
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: cell.box ? "" : cell.modelData.unit
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(12)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
        }
        Item { width: 1; height: 15 }
        Text {
            objectName: "countdownOpenTime"
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            text: Lt.text("k_line_open_time").replace("%1$s", countdown.openTimeText)
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.pxFont(11)
            color: AppTheme.colors.textSecondary
        }
    }
}
