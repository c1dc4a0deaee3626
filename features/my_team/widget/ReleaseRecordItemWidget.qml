import QtQuick
import App

// One release of the release record: product and amount, time and order, the release progress and
// three figure rows; every text comes from the page.
Column {
    id: root
    property var row: ({})
    spacing: 0
    bottomPadding: ScreenUtil.h(16)

    component Pair: Item {
        property string label
        property string value
        width: parent ? parent.width : 0; height: ScreenUtil.h(16)
        StyledText { text: parent.label; pixelSize: ScreenUtil.sp(12); color: "#808080" }
        StyledText { anchors.right: parent.right; text: parent.value; pixelSize: ScreenUtil.sp(12); color: "#808080" }
    }

    Item { width: parent.width; height: ScreenUtil.h(20)
        StyledText { text: root.row.title; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
        StyledText { anchors.right: parent.right; text: root.row.amount; weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary } }
    Item { objectName: "releaseTimeRow"; width: parent.width; height: ScreenUtil.h(14)
        StyledText { text: root.row.time; pixelSize: ScreenUtil.sp(10); color: "#808080" }
        StyledText { anchors.right: parent.right; text: root.row.orderText; pixelSize: ScreenUtil.sp(10); color: "#808080" } }
    Item { width: 1; height: ScreenUtil.h(10) }
    Item {
        objectName: "releaseProgressRow"
        width: parent.width; height: ScreenUtil.h(30)
        StyledText { width: parent.width * 0.75; text: Lt.text("my_team_release_progress"); pixelSize: ScreenUtil.sp(12); color: "#808080" }
        Column {
            x: parent.width * 0.75; width: parent.width * 0.25; spacing: ScreenUtil.w(4)
            Rectangle { width: parent.width; height: ScreenUtil.h(5); radius: ScreenUtil.r(2.5); color: "#FFF2F3F4"
                Rectangle { width: parent.width * root.row.progress; height: ScreenUtil.h(5); radius: ScreenUtil.r(2.5); color: "#00BDDE" } }
            Row {
                anchors.right: parent.right; spacing: 0
                StyledText { text: root.row.releasedDays; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                StyledText { objectName: "myTeamReleaseDays"; text: "/" + root.row.totalDays + Lt.text("ai_text_days"); pixelSize: ScreenUtil.sp(12); color: "#808080" }
                Item { width: ScreenUtil.w(2); height: 1 }
                Image { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(11); height: ScreenUtil.w(11); sourceSize.width: ScreenUtil.w(11); source: "qrc:/assets/images/my_team/my_team_import_img.svg" }
            }
        }
    }
    Item { width: 1; height: ScreenUtil.h(10) }
    Pair { label: Lt.text("my_team_arrival_account"); value: root.row.account }
    Item { width: 1; height: ScreenUtil.h(10) }
    Pair { label: Lt.text("my_team_pending_release_amount"); value: root.row.pendingAmount }
    Item { width: 1; height: ScreenUtil.h(10) }
    Pair { label: Lt.text("my_team_remaining_release_period"); value: root.row.remainingPeriod }
    Item { width: 1; height: ScreenUtil.h(10) }
    Rectangle { objectName: "releaseDivider"; width: parent.width; height: 0.5; color: "#EAEBEC" }
}
