import QtQuick
import App

// Yesterday's new users of the team: registered, new to earn, new stakers.
Rectangle {
    id: root
    property string newRegisteredCount: "0"
    property string newEarnUserCount: "0"
    property string newStakingUserCount: "0"
    objectName: "financeMyTeamYesterdayHeader"
    height: 70
    radius: 8
    color: AppTheme.colors.bgCommonSecondary
    Row {
        anchors.fill: parent
        Repeater {
            model: ["finance_new_registered_user", "finance_new_financial_user", "finance_new_pledged_users"]
            Column {
                required property string modelData
                required property int index
                width: root.width / 3
                y: (root.height - height) / 2
                spacing: 6
                Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight; textFormat: Text.PlainText; text: Lt.text(parent.modelData); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
                Text {
                    objectName: "financeMyTeamYesterday_" + parent.index
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: [root.newRegisteredCount, root.newEarnUserCount, root.newStakingUserCount][parent.index]
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.Medium
                }
            }
        }
    }
}
