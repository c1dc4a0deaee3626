import QtQuick
import App

// What the members tab's figures mean.
Rectangle {
    id: root
    objectName: "financeTeamUserTipDialog"
    width: parent ? parent.width : 375
    height: ScreenUtil.h(280)
    color: AppTheme.colors.bgCommonPrimary
    radius: 12
    Text { id: title; x: 16; y: 16; text: Lt.text("finance_description"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
    ThemedImage { objectName: "financeTeamUserTipClose"; anchors.right: parent.right; anchors.rightMargin: 16; y: 14; width: ScreenUtil.w(24); height: ScreenUtil.h(24); source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary; TapHandler { onTapped: Router.closeBottomSheet() } }
    Rectangle { id: line; y: 50; width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
    Rectangle {
        x: 16
        anchors.top: line.bottom
        anchors.topMargin: 12
        width: parent.width - 32
        height: tips.height + 20
        radius: 8
        color: AppTheme.colors.bgCommonSecondary
        Column {
            id: tips
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 6
            Repeater {
                model: ["finance_user_count_tips1", "finance_user_count_tips2", "finance_user_count_tips3", "finance_user_count_tips4", "finance_user_count_tips5"]
                Text { required property string modelData; required property int index; objectName: "financeTeamUserTip_" + index; width: tips.width; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; textFormat: Text.PlainText; text: "•" + Lt.text(modelData); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
            }
        }
    }
}
