import QtQuick
import App

// Under an active virtual card without funds: top it up before the bank freezes it.
Rectangle {
    id: reminder
    property string createTime: ""
    height: column.height + 24
    radius: 8
    color: AppTheme.colors.cardBg1
    // Only the bottom corners are rounded: the panel hangs under the card face.
    Rectangle { width: parent.width; height: parent.radius; color: parent.color }
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 4
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: Lt.text("visa_card_recharge_reminder")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(12)
        }
        Row {
            width: parent.width
            spacing: 4
            Text {
                textFormat: Text.PlainText
                text: Lt.text("visa_card_activation_date_label")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.pxFont(12)
            }
            Text {
                objectName: "visaReminderDate"
                textFormat: Text.PlainText
                text: reminder.createTime
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.pxFont(12)
                font.bold: true
            }
        }
    }
}
