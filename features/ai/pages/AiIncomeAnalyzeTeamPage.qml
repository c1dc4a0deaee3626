import QtQuick
import App
import App.features.ai

// The Team tab, shown to every user: period bar, team earnings statistics, accumulated team
// earnings, the team's allocation, its user overview and its level distribution.
Column {
    id: root

    property var ctrl: null

    objectName: "aiIncomeTeamTab"
    spacing: ScreenUtil.w(12)

    AiIncomePeriodBar { width: root.width; ctrl: root.ctrl; tab: 2 }
    AiIncomeStatistics { width: root.width; ctrl: root.ctrl; tab: 2 }
    AiIncomeTrendCard { width: root.width; ctrl: root.ctrl; card: 3; title: Lt.text("vevoz_revenue_analysis_cumulative_team_earnings") }
    AiIncomeAllocation { width: root.width; ctrl: root.ctrl; tab: 2 }
    AiIncomeTeamOverview { width: root.width; ctrl: root.ctrl }
    Item { width: 1; height: ScreenUtil.w(24) }
}
