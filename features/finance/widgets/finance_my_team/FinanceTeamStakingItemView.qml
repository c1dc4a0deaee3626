import QtQuick
import App
import App.features.finance

// A team order card: owner, pair, staked value and settlement time, the status in the corner.
Item {
    id: root
    property var order: ({})
    implicitHeight: card.height + 12
    Rectangle {
        id: card
        x: 16
        y: 6
        width: root.width - 32
        height: 118
        radius: ScreenUtil.r(4)
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.dividerColor
        FinanceOrderStateView { anchors.right: parent.right; anchors.top: parent.top; status: root.order.chip || ({}); isCornerTag: true }
        Row {
            x: 12
            y: 12
            spacing: 4
            Text { id: name; objectName: "financeTeamStakingItemName"; textFormat: Text.PlainText; text: root.order.name || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16) }
            FinanceMyTeamLevelView { anchors.verticalCenter: name.verticalCenter; level: root.order.level }
        }
        Text { x: 12; y: 38; textFormat: Text.PlainText; text: root.order.uid || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Rectangle { x: 12; y: 60; width: parent.width - 24; height: 0.5; color: AppTheme.colors.dividerColor }
        Text { x: 12; y: 70; textFormat: Text.PlainText; text: root.order.pair || ""; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            y: 66
            Text { objectName: "financeTeamStakingItemValue"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.order.value || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
            ThemedImage { width: ScreenUtil.w(20); height: ScreenUtil.h(20); source: "assets/images/icon_arrow_right.svg"; tint: AppTheme.colors.textSecondary }
        }
        Text { x: 12; y: 92; text: Lt.text("finance_settlement_time"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        Text { anchors.right: parent.right; anchors.rightMargin: 12; y: 92; textFormat: Text.PlainText; text: root.order.settleTime || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
    }
}
