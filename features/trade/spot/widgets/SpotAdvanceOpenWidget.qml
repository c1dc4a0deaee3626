import QtQuick
import App
import App.features.trade

// "Open for Trades in:" with the boxed days, or hours, minutes and seconds left.
Item {
    id: root
    objectName: "spotAdvanceOpenWidget"
    property SpotAdvanceOpenWidgetState countdown
    implicitWidth: 375
    implicitHeight: 20 + 16

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        spacing: 0
        Item { width: 6; height: 1 }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("opening_countdown")
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        Repeater {
            model: root.countdown ? root.countdown.parts : []
            delegate: Row {
                required property var modelData
                Item { width: 3; height: 1 }
                Rectangle {
                    objectName: "countdownNumber"
                    width: 20; height: 20; radius: 3
                    color: AppTheme.colors.bgButtonGray
                    Text {
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: modelData.number
                        font.pointSize: ScreenUtil.spFont(11)
                        font.weight: Font.Medium
                        color: AppTheme.colors.textPrimary
                    }
                }
                Item { width: 3; height: 1 }
                Text {
                    objectName: "countdownUnit"
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.unit
                    font.pointSize: ScreenUtil.spFont(11)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textTertiary
                }
            }
        }
    }
}
