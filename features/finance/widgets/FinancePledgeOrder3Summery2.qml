import QtQuick
import App
import App.features.finance

// The staking overview of the second stake form.
Column {
    id: root
    property var view: ({})
    objectName: "financeSummary"
    width: parent ? parent.width : 0
    spacing: 10

    Text { textFormat: Text.PlainText; text: Lt.text("finance_pledge_summary"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
    FinancePledgeOrder3Summery.SummaryRow { label: Lt.text("finance_order_summary_amount"); value: root.view.qty || "--"; valueName: "financeSummaryQty" }
    FinancePledgeOrder3Summery.SummaryRow { label: Lt.text("finance_order_summary_value"); value: root.view.value || "--"; valueName: "financeSummaryValue" }
    Rectangle { width: root.width; height: 1; color: AppTheme.colors.dividerPrimary }
    FinancePledgeOrder3Summery.SummaryRow { label: Lt.text("finance_order_summary_total_income"); value: root.view.total || ""; highlight: true; valueName: "financeSummaryTotal" }
    FinancePledgeOrder3Summery.SummaryRow { label: Lt.text("str_equity_can_purchase_quotas"); value: root.view.quota || ""; highlight: true; valueName: "financeSummaryQuota" }
}
