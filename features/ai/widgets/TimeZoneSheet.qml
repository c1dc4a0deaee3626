import QtQuick
import App
import App.features.ai

// When the AI profits of a day are settled, in the local time of each zone.
AiSheetFrame {
    id: root

    readonly property var rows: [
        ["UTC+9", "17:00", "17:10", "18:00"],
        ["UTC+8", "16:00", "16:10", "17:00"],
        ["UTC+5:30", "13:30", "13:40", "14:30"],
        ["UTC+3", "11:00", "11:10", "12:00"],
        ["UTC+1", "9:00", "9:10", "10:00"],
        ["UTC±0", "8:00", "8:10", "9:00"],
        ["UTC-5", "3:00", "3:10", "4:00"],
        ["UTC-6", "2:00", "2:10", "3:00"],
        ["UTC-7", "1:00", "1:10", "2:00"],
        ["UTC-8", "0:00", "0:10", "1:00"]
    ]

    objectName: "timeZoneSheet"
    title: Lt.text("ai_bot_profit_timezone")

    ExImage {
        objectName: "timeZoneClose"
        anchors.right: parent.right
        name: "icon_close"
        TapHandler { onTapped: Router.closeBottomSheet() }
    }
    AiLabelText { width: parent.width; text: Lt.text("my_team_ai_bot_utc_info"); look: "secondary"; size: 12 }

    component Cell: Text {
        textFormat: Text.PlainText
        width: (ScreenUtil.screenWidth - ScreenUtil.w(32)) / 4
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(11)
    }
    Row {
        Cell { text: Lt.text("my_team_utc_timezone"); color: AppTheme.colors.textSecondary }
        Cell { text: Lt.text("my_team_compound_interest_pool"); color: AppTheme.colors.textSecondary }
        Cell { text: Lt.text("my_team_ai_bot_earnings"); color: AppTheme.colors.textSecondary }
        Cell { text: Lt.text("my_team_promotion_community_rewards"); color: AppTheme.colors.textSecondary }
    }
    Repeater {
        model: root.rows
        delegate: Row {
            required property var modelData
            Cell { text: modelData[0]; color: AppTheme.colors.textPrimary }
            Cell { text: modelData[1]; color: AppTheme.colors.textPrimary }
            Cell { text: modelData[2]; color: AppTheme.colors.textPrimary }
            Cell { text: modelData[3]; color: AppTheme.colors.textPrimary }
        }
    }
}
