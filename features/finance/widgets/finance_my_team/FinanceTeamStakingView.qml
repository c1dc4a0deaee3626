import QtQuick
import App
import App.features.finance

// A staking user's row: who, and the current or cumulative stake value; a tap opens the member's detail.
Item {
    id: root
    property var member: ({})
    signal tapped()
    implicitHeight: 64
    FinanceTeamAvatar { id: avatar; x: 16; anchors.verticalCenter: parent.verticalCenter; url: root.member.avatar || "" }
    Row {
        x: avatar.x + avatar.width + 8
        y: 12
        spacing: 4
        Text { width: Math.min(implicitWidth, root.width / 3); elide: Text.ElideRight; textFormat: Text.PlainText; text: root.member.name || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
        FinanceMyTeamLevelView { level: root.member.level }
    }
    Text { x: avatar.x + avatar.width + 8; y: 36; textFormat: Text.PlainText; text: root.member.uid || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
    Column {
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        Text { anchors.right: parent.right; textFormat: Text.PlainText; text: root.member.label || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(11) }
        Text { objectName: "financeTeamStakingValue"; anchors.right: parent.right; textFormat: Text.PlainText; text: root.member.value || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium }
    }
    ThemedImage { id: arrow; anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(20); height: ScreenUtil.h(20); source: "assets/images/icon_arrow_right.svg"; tint: AppTheme.colors.textSecondary }
    TapHandler { onTapped: root.tapped() }
}
