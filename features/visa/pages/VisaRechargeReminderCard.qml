import QtQuick
import App

// Under an active virtual card without funds: top it up before the bank freezes it.
Rectangle {
    id: reminder
    property string createTime: ""
    height: column.height + 24
    radius: 8
    color: AppTheme.colors.cardBg1
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 4
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: Lt.text("visa_card_recharge_reminder")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            objectName: "visaReminderDate"
            text: SafeMarkup.styled(Lt.text("visa_card_activation_date_label") + " <b>" + reminder.createTime + "</b>")
            textFormat: Text.StyledText
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
    }
}
