import QtQuick
import App

// The product card of the second stake form: reference annual rate, staking period and the tag.
Rectangle {
    id: root
    property var view: ({})
    objectName: "financeProductCard"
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
        spacing: 6
        Item {
            width: parent.width
            height: refLabel.implicitHeight
            Text { id: refLabel; text: Lt.text("str_finance_reference_annualized"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            Text { anchors.right: parent.right; text: Lt.text("finance_order_product_stake_days"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
        }
        Item {
            width: parent.width
            height: apy.implicitHeight
            Text {
                id: apy
                objectName: "financeProductApy"
                textFormat: Text.PlainText
                text: root.view.apy || ""
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(22)
                font.weight: Font.Bold
            }
            Row {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                Text { objectName: "financeProductDays"; textFormat: Text.PlainText; text: root.view.days || "0"; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(22); font.weight: Font.Bold }
                Text { anchors.baseline: parent.children[0].baseline; text: Lt.text("day"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Bold }
            }
        }
        Rectangle {
            width: tag.width + 8
            height: tag.implicitHeight + 4
            radius: 2
            color: "#FFFFA216"
            Text { id: tag; objectName: "financeProductTag"; anchors.centerIn: parent; width: Math.min(implicitWidth, column.width - 8); maximumLineCount: 1; textFormat: Text.PlainText; text: root.view.tag || ""; color: AppTheme.colors.paletteInkBlack; font.pointSize: ScreenUtil.spFont(8); elide: Text.ElideRight }
        }
    }
}
