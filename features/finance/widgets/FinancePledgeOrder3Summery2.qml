import QtQuick
import App

// The staking overview of the second stake form.
Column {
    id: root
    property var view: ({})
    objectName: "financeSummary"
    width: parent ? parent.width : 0
    spacing: 10

    component Row2: Item {
        property string label
        property string value
        property bool highlight: false
        property string valueName
        width: root.width
        height: Math.max(l.implicitHeight, v.implicitHeight)
        Text { id: l; width: parent.width - v.implicitWidth - 8; textFormat: Text.PlainText; text: parent.label; color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12); elide: Text.ElideRight }
        Text { id: v; objectName: parent.valueName; anchors.right: parent.right; textFormat: Text.PlainText; text: parent.value; color: parent.highlight ? "#00ADCB" : AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12); font.weight: Font.Medium }
    }

    Text { text: Lt.text("finance_pledge_summary"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    Row2 { label: Lt.text("finance_order_summary_amount"); value: root.view.qty || "--"; valueName: "financeSummaryQty" }
    Row2 { label: Lt.text("finance_order_summary_value"); value: root.view.value || "--"; valueName: "financeSummaryValue" }
    Rectangle { width: root.width; height: 1; color: AppTheme.colors.dividerPrimary }
    Row2 { label: Lt.text("finance_order_summary_total_income"); value: root.view.total || ""; highlight: true; valueName: "financeSummaryTotal" }
    Row2 { label: Lt.text("str_equity_can_purchase_quotas"); value: root.view.quota || ""; highlight: true; valueName: "financeSummaryQuota" }
}
