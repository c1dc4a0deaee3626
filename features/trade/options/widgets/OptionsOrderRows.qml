import QtQuick
import App
import App.features.trade

// Title and value rows of one order in the position dialog and the result sheet.
Column {
    id: root
    property var order: ({})
    property bool showProfit: false
    x: ScreenUtil.w(16)
    width: (parent ? parent.width : ScreenUtil.screenWidth) - ScreenUtil.w(32)
    spacing: ScreenUtil.w(10)

    OptionsOrderLine { width: root.width; title: Lt.text("direction"); value: root.order.type || ""; valueColor: root.order.typeColor ? AppTheme.colors[root.order.typeColor] : AppTheme.colors.textPrimary }
    OptionsOrderLine { width: root.width; title: Lt.text("options_purchase_amount"); value: root.order.amount || "" }
    OptionsOrderLine { width: root.width; title: Lt.text("options_execution_price"); value: root.order.price || "" }
    OptionsOrderLine { width: root.width; title: Lt.text("options_profit_margin"); value: root.order.margin || "" }
    OptionsOrderLine { width: root.width; visible: root.showProfit; title: Lt.text("options_profit"); value: Lt.text("options_calculating"); valueColor: AppTheme.colors.textSecondary }
}
