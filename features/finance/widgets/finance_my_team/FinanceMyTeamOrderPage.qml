import QtQuick
import App
import App.features.finance

// The order-data tab: yesterday's orders and the team's active orders, on the team page's controller.
Column {
    id: root
    property var ctrl: null
    objectName: "financeMyTeamOrderPage"
    spacing: 12
    Component.onCompleted: if (root.ctrl) root.ctrl.initStatisticsData()
    onCtrlChanged: if (root.ctrl) root.ctrl.initStatisticsData()

    DottedLabel { objectName: "financeMyTeamOrderYesterday"; text: Lt.text("finance_yesterday_data"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; onTapped: if (root.ctrl) root.ctrl.showYesterdayTips() }

    FinanceMyTeamYesterdayOrderView {
        width: root.width
        orderStatistics: root.ctrl ? root.ctrl.orderStatistics : []
        expiredOrderStatistics: root.ctrl ? root.ctrl.expiredOrderStatistics : []
    }

    Item {
        width: root.width
        height: 24
        Text { objectName: "financeMyTeamActiveOrders"; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.activeOrders : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium }
        Row {
            objectName: "financeMyTeamOrderDetails"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Text { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("detail"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            ThemedImage { width: ScreenUtil.w(20); height: ScreenUtil.h(20); source: "assets/images/icon_arrow_right.svg"; tint: AppTheme.colors.textSecondary }
            TapHandler { onTapped: if (root.ctrl) root.ctrl.openTeamOrders() }
        }
    }

    Rectangle {
        width: root.width
        height: 84
        radius: 8
        color: AppTheme.colors.bgCommonSecondary
        Text { x: 12; y: 12; text: Lt.text("finance_finance_type"); color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
        Text { anchors.right: parent.right; anchors.rightMargin: 12; y: 12; text: Lt.text("finance_usdt_value"); color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
        Text { x: 12; y: 48; text: Lt.text("finance_pledge_earning"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13) }
        Text { objectName: "financeMyTeamStakingEarnings"; anchors.right: parent.right; anchors.rightMargin: 12; y: 48; textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.stakingEarnings : "0.00"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium }
    }
}
