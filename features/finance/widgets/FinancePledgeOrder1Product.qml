import QtQuick
import App

// The product card of the first stake form and the coupon order: annual rate, daily rate, period.
Rectangle {
    id: root
    property var view: ({})
    objectName: "financeProductCard1"
    width: parent ? parent.width : 0
    height: column.implicitHeight + 28
    radius: 8
    color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.08)
    border.width: 1
    border.color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.2)
    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 8
        Row {
            spacing: 6
            Text { anchors.bottom: parent.bottom; text: Lt.text("finance_tag_APR"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            Text { objectName: "financeProductApr"; textFormat: Text.StyledText; text: SafeMarkup.styled((root.view.apy || "").replace(/%/g, "<font size='3'>%</font>")); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.bold: true }
        }
        Flow {
            width: parent.width
            spacing: 16
            Text { textFormat: Text.StyledText; text: SafeMarkup.styled("<font color='" + AppTheme.colors.textSecondary + "'>" + Lt.text("finance_tag_DPR") + "</font> " + (root.view.dailyRate || "")); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            Text { textFormat: Text.StyledText; text: SafeMarkup.styled("<font color='" + AppTheme.colors.textSecondary + "'>" + Lt.text("finance_order_product_stake_days") + "</font> " + (root.view.stakeDays || "")); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        }
    }
}
