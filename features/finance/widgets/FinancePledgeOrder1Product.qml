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
    clip: true
    ThemedImage {
        objectName: "financeProductDecor"
        anchors.right: parent.right
        anchors.top: parent.top
        width: 96
        height: 72
        source: "assets/images/finance/bg_finance_order_product.svg"
        tint: AppTheme.colors.brand
    }
    Column {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 8
        Row {
            spacing: 6
            Text { anchors.bottom: parent.bottom; objectName: "financeProductAprLabel"; textFormat: Text.PlainText; text: root.view.aprLabel || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
            // The rate at 24 with every "%" at 16, on one baseline.
            Row {
                id: apr
                objectName: "financeProductApr"
                readonly property var parts: (root.view.apy || "").split("%")
                Repeater {
                    model: apr.parts.length
                    Row {
                        required property int index
                        Text { id: figure; textFormat: Text.PlainText; text: apr.parts[parent.index]; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(24); font.bold: true }
                        Text { textFormat: Text.PlainText; objectName: "financeProductAprPercent"; visible: parent.index < apr.parts.length - 1; anchors.baseline: figure.baseline; text: "%"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.bold: true }
                    }
                }
            }
        }
        Flow {
            width: parent.width
            spacing: 16
            Row {
                objectName: "financeProductDaily"
                Text { anchors.baseline: financeProductDailyValue.baseline; textFormat: Text.PlainText; text: Lt.text("finance_tag_DPR") + " "; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
                Text { id: financeProductDailyValue; textFormat: Text.PlainText; text: root.view.dailyRate || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            }
            Row {
                objectName: "financeProductPeriod"
                Text { anchors.baseline: financeProductPeriodValue.baseline; textFormat: Text.PlainText; text: Lt.text("finance_order_product_stake_days") + " "; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
                Text { id: financeProductPeriodValue; textFormat: Text.PlainText; text: root.view.stakeDays || ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
            }
        }
    }
}
