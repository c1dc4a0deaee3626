import QtQuick
import App

// Title and value rows of one order in the position dialog and the result sheet.
Column {
    id: root
    property var order: ({})
    property bool showProfit: false
    x: ScreenUtil.w(16)
    width: (parent ? parent.width : ScreenUtil.screenWidth) - ScreenUtil.w(32)
    spacing: ScreenUtil.w(10)

    component Line: Item {
        property string title
        property string value
        property color valueColor: AppTheme.colors.textPrimary
        width: root.width
        height: Math.max(t.implicitHeight, v.implicitHeight)
        StyledText { id: t; text: parent.title; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
        StyledText { id: v; anchors.right: parent.right; text: parent.value; weight: "medium"; pixelSize: ScreenUtil.sp(14); color: parent.valueColor }
    }

    Line { title: Lt.text("direction"); value: root.order.type || ""; valueColor: root.order.typeColor ? AppTheme.colors[root.order.typeColor] : AppTheme.colors.textPrimary }
    Line { title: Lt.text("options_purchase_amount"); value: root.order.amount || "" }
    Line { title: Lt.text("options_execution_price"); value: root.order.price || "" }
    Line { title: Lt.text("options_profit_margin"); value: root.order.margin || "" }
    Line { visible: root.showProfit; title: Lt.text("options_profit"); value: Lt.text("options_calculating"); valueColor: AppTheme.colors.textSecondary }
}
