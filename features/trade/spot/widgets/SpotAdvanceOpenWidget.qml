import QtQuick
import App
import App.features.trade

// "Open for Trades in:" with the boxed days, or hours, minutes and seconds left.
Item {
    id: root
    objectName: "spotAdvanceOpenWidget"
    property SpotAdvanceOpenWidgetState countdown
    implicitWidth: 375
    // The boxes' height and 16 below them.
    implicitHeight: ScreenUtil.w(20) + ScreenUtil.h(16)

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        // Inset 16 at each side: a long count stays clear of the edges.
        width: Math.min(implicitWidth, parent.width - 2 * ScreenUtil.w(16))
        spacing: 0
        Item { width: ScreenUtil.w(6); height: 1 }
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
                Item { width: ScreenUtil.w(3); height: 1 }
                Rectangle {
                    objectName: "countdownNumber"
                    width: ScreenUtil.w(20); height: ScreenUtil.w(20); radius: ScreenUtil.r(3)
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
                Item { width: ScreenUtil.w(3); height: 1 }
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
