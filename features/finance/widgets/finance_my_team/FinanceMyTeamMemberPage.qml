import QtQuick
import App
import App.features.finance

// The members tab: yesterday's new users, the team's size, its split by type and its conversion.
Column {
    id: root
    readonly property var ctrl: binding.safeController
    signal openList()
    signal yesterdayTips()
    objectName: "financeMyTeamMemberPage"
    spacing: 12
    component HeaderRow: Item {
        property var titles: []
        // The columns of the rows below.
        readonly property real usableWidth: ScreenUtil.screenWidth - ScreenUtil.w(80)
        // A title that does not fit its column wraps.
        height: Math.max(28, h0.height, h1.height, h2.height)
        Text { id: h0; width: parent.usableWidth / 2; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: parent.titles[0]; color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
        Text { id: h1; x: parent.usableWidth / 2; width: parent.usableWidth / 4; wrapMode: Text.Wrap; textFormat: Text.PlainText; text: parent.titles[1]; color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
        Text { id: h2; x: parent.usableWidth * 3 / 4; width: parent.usableWidth / 4; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignRight; textFormat: Text.PlainText; text: parent.titles[2]; color: AppTheme.colors.textTertiary; font.pointSize: ScreenUtil.spFont(11) }
    }
    function refresh() { if (root.ctrl) root.ctrl.refresh() }

    PageControllerBinding { id: binding; typeName: "FinanceMyTeamMemberLogic" }

    DottedLabel { objectName: "financeMyTeamMemberYesterday"; text: Lt.text("finance_yesterday_data"); font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium; onTapped: root.yesterdayTips() }

    FinanceMyTeamYesterdayHeader {
        width: root.width
        newRegisteredCount: root.ctrl ? root.ctrl.yesterdayCounts[0] : "0"
        newEarnUserCount: root.ctrl ? root.ctrl.yesterdayCounts[1] : "0"
        newStakingUserCount: root.ctrl ? root.ctrl.yesterdayCounts[2] : "0"
    }

    Item {
        width: root.width
        height: 24
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text { objectName: "financeMyTeamTotalPeople"; textFormat: Text.PlainText; text: root.ctrl ? root.ctrl.totalPeople : ""; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(13); font.weight: Font.Medium }
            ThemedImage { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(12); height: ScreenUtil.h(12); source: "assets/images/finance/ic_finance_pledge_info.svg"; tint: AppTheme.colors.textSecondary }
            TapHandler { onTapped: if (root.ctrl) root.ctrl.showUserTips() }
        }
        Row {
            objectName: "financeMyTeamMemberDetails"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            Text { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("detail"); color: AppTheme.colors.textSecondary; font.pointSize: ScreenUtil.spFont(12) }
            ThemedImage { width: ScreenUtil.w(20); height: ScreenUtil.h(20); source: "assets/images/icon_arrow_right.svg"; tint: AppTheme.colors.textSecondary }
            TapHandler { onTapped: root.openList() }
        }
    }

    Rectangle {
        width: root.width
        height: table.height + 24
        radius: 8
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.dividerPrimary
        Column {
            id: table
            x: 12
            y: 12
            width: parent.width - 24
            HeaderRow { width: table.width; titles: [Lt.text("finance_user_type"), Lt.text("finance_rate"), Lt.text("finance_number")] }
            FinanceStatisticsDataListView { width: table.width; rowName: "financeUserType"; statistics: root.ctrl ? root.ctrl.userTypeStatistics : [] }
            Item { width: table.width; height: 12; DashedUnderlinePainter { y: 6; width: parent.width; dashWidth: 3; dashSpace: 2; thickness: 0.5; color: AppTheme.colors.dividerPrimary } }
            HeaderRow { width: table.width; titles: [Lt.text("finance_user_stage"), Lt.text("finance_conversion_rate"), Lt.text("finance_number")] }
            FinanceStatisticsDataListView { width: table.width; rowName: "financeUserStage"; statistics: root.ctrl ? root.ctrl.userStageStatistics : [] }
        }
    }
}
