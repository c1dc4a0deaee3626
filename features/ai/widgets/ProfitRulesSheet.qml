import QtQuick
import App
import App.features.ai

// "{title} Earnings Rules": the earnings rules and, for the flexible product, its daily rate by
// holding week (a fixed-term product has one rate, so no table).
AiSheetFrame {
    id: root

    property bool isFixedTerm: false
    /// Week, daily rate, annualised text; given by the opener for the flexible product.
    property var weeklyRows: []

    objectName: "aiProfitRulesSheet"

    Flickable {
        width: parent.width
        height: Math.min(contentHeight, ScreenUtil.w(360))
        contentHeight: rulesColumn.implicitHeight
        clip: true
        Column {
            id: rulesColumn
            width: parent.width
            spacing: ScreenUtil.w(12)
            AiLabelText {
                objectName: "aiProfitRulesText"
                width: parent.width
                text: Lt.text("ai_text_flexible_profit_rules")
                size: 14
                lineHeight: 1.6
            }
            AiRateTable {
                objectName: "aiProfitRulesWeekly"
                visible: !root.isFixedTerm && root.weeklyRows.length > 0
                width: parent.width
                headings: [Lt.text("ai_text_week"), Lt.text("ai_text_yield_rate_1"), Lt.text("ai_text_annual_rate")]
                rows: root.weeklyRows
            }
        }
    }
    AiDialogButton {
        objectName: "aiRulesClose"
        width: parent.width
        text: Lt.text("i_know")
        onPressed: Router.closeBottomSheet()
    }
}
