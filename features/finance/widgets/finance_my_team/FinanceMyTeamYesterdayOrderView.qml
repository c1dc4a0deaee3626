import QtQuick
import App
import App.features.finance

// Yesterday's orders of the team: new, reinvested and their total, then the expired ones.
Rectangle {
    id: root
    property var orderStatistics: []
    property var expiredOrderStatistics: []
    objectName: "financeMyTeamYesterdayOrderView"
    height: table.height + 24 + ScreenUtil.h(12)
    radius: 8
    color: "transparent"
    border.width: 0.5
    border.color: AppTheme.colors.dividerPrimary
    Column {
        id: table
        x: 12
        y: 12
        width: parent.width - 24
        Item {
            // The columns of the rows below.
            readonly property real usableWidth: ScreenUtil.screenWidth - ScreenUtil.w(80)
            width: table.width
            height: Math.max(28, o0.height, o1.height)
            Text { textFormat: Text.PlainText; id: o0; width: parent.usableWidth / 2; wrapMode: Text.Wrap; text: Lt.text("finance_order_type"); color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
            Text { textFormat: Text.PlainText; id: o1; x: parent.usableWidth / 2; width: parent.usableWidth / 4; wrapMode: Text.Wrap; text: Lt.text("transfer_amount"); color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
            Text { textFormat: Text.PlainText; x: parent.usableWidth * 3 / 4; width: parent.usableWidth / 4; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPointSize: 8; text: Lt.text("finance_usdt_value"); color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
        }
        FinanceStatisticsDataListView { width: table.width; rowName: "financeOrderRow"; statistics: root.orderStatistics }
        Item { width: table.width; height: 12; DashedUnderlinePainter { y: 6; width: parent.width; dashWidth: 3; dashSpace: 2; thickness: 0.5; color: AppTheme.colors.dividerPrimary } }
        FinanceStatisticsDataListView { width: table.width; rowName: "financeExpiredRow"; statistics: root.expiredOrderStatistics }
    }
}
