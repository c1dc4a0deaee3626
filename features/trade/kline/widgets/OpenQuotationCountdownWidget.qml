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
            font.pointSize: ScreenUtil.spFont(17)
            color: AppTheme.colors.textPrimary
        }
        Item { width: 1; height: 30 }
        Row {
            id: boxes
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Repeater {
                model: [
                    { value: countdown.boxes[0], unit: Lt.text("k_line_countdown_day") },
                    { value: countdown.boxes[1], unit: Lt.text("k_line_countdown_hour") },
                    { value: countdown.boxes[2], unit: Lt.text("k_line_countdown_minute") },
                    { value: countdown.boxes[3], unit: "" }
                ]
                delegate: Row {
                    required property var modelData
                    required property int index
                    spacing: 6
                    Rectangle {
                        objectName: "countdownBox_" + index
                        width: 50; height: 50
                        radius: 4
                        color: AppTheme.colors.backgroundCountDown
                        Text {
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: modelData.value
                            font.family: AppTheme.fontFamily
                            font.pointSize: ScreenUtil.spFont(27)
                            color: AppTheme.colors.textPrimary
                        }
                    }
                    Text {
                        visible: modelData.unit !== ""
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: modelData.unit
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.spFont(12)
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
            font.pointSize: ScreenUtil.spFont(11)
            color: AppTheme.colors.textSecondary
        }
    }
}
