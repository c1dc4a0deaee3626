import QtQuick
import App
import App.features.ai

// The Personal tab: period bar, personal earnings statistics, accumulated personal earnings and
// the current allocation of the user's custody.
Column {
    id: root

    property var ctrl: null

    objectName: "aiIncomePersonalTab"
    spacing: ScreenUtil.w(12)

    AiIncomePeriodBar { width: root.width; ctrl: root.ctrl; tab: 1 }
    AiIncomeStatistics { width: root.width; ctrl: root.ctrl; tab: 1 }
    AiIncomeTrendCard { width: root.width; ctrl: root.ctrl; card: 2; title: Lt.text("vevoz_revenue_analysis_cumulative_personal_earnings") }
    AiIncomeAllocation { width: root.width; ctrl: root.ctrl; tab: 1 }
    Item { width: 1; height: ScreenUtil.w(24) }
}
