import QtQuick
import App
import App.features.finance

// A user who does not stake: who, when they registered and when they opened earn.
Item {
    id: root
    property var member: ({})
    implicitHeight: card.height + 12
    Rectangle {
        id: card
        x: 16
        y: 6
        width: root.width - 32
        height: 126
        radius: ScreenUtil.r(8)
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.dividerColor
        FinanceTeamAvatar { id: avatar; x: 12; y: 12; url: root.member.avatar || "" }
        Row {
            x: avatar.x + avatar.width + 8
            y: 12
            spacing: 4
            Text { textFormat: Text.PlainText; text: root.member.name || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            FinanceMyTeamLevelView { level: root.member.level }
        }
        Text { x: avatar.x + avatar.width + 8; y: 34; textFormat: Text.PlainText; text: root.member.uid || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        Rectangle { x: 12; y: 60; width: parent.width - 24; height: 0.5; color: AppTheme.colors.dividerColor }
        Text { x: 12; y: 72; text: Lt.text("finance_register_time_v2"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Text { objectName: "financeTeamUnStakedRegister"; anchors.right: parent.right; anchors.rightMargin: 12; y: 72; textFormat: Text.PlainText; text: root.member.registerTime || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
        Text { x: 12; y: 98; text: Lt.text("finance_open_finance_time"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Text { anchors.right: parent.right; anchors.rightMargin: 12; y: 98; textFormat: Text.PlainText; text: root.member.earnOpenTime || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
        TapHandler { }
    }
}
