import QtQuick
import App

// The staking overview of the first stake form and the coupon order.
Column {
    id: root
    property var view: ({})
    objectName: "financeSummary1"
    width: parent ? parent.width : 0
    spacing: 10
    component Row2: Item {
        property string label
        property string value
        property bool highlight: false
        width: root.width
        height: Math.max(l.implicitHeight, v.implicitHeight)
        Text { id: l; width: parent.width - v.implicitWidth - 8; textFormat: Text.PlainText; text: parent.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); elide: Text.ElideRight }
        Text { id: v; anchors.right: parent.right; textFormat: Text.PlainText; text: parent.value; color: parent.highlight ? "#00ADCB" : AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
    }
    Text { text: Lt.text("finance_pledge_summary"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    Row2 { label: Lt.text("finance_order_summary_ratio"); value: root.view.ratio || "" }
    Row2 { label: Lt.text("finance_order_summary_amount"); value: root.view.qty || "--" }
    Row2 { label: Lt.text("finance_order_summary_value"); value: root.view.value || "--" }
    Rectangle { width: root.width; height: 1; color: AppTheme.colors.dividerPrimary }
    Row2 { label: Lt.text("finance_order_summary_daliy_income"); value: root.view.daily || ""; highlight: true }
    Row2 { label: Lt.text("finance_order_summary_total_income"); value: root.view.total || ""; highlight: true }
}
