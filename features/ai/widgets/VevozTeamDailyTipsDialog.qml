import QtQuick
import QtQuick.Window
import App
import App.features.ai

// Yesterday's team earnings, once per user: "Details" opens the day's report, "Share team results"
// the team invite poster. The opener acts on the choice the dialog closes with.
Rectangle {
    id: root

    property string amount: ""
    readonly property real screenWidth: Window.width > 0 ? Window.width : ScreenUtil.screenWidth

    objectName: "teamDailyTipsDialog"
    width: root.screenWidth - ScreenUtil.w(48)
    height: column.implicitHeight + ScreenUtil.w(40)
    radius: ScreenUtil.w(12)
    color: AppTheme.colors.pageSecondary

    ExImage {
        objectName: "teamDailyTipsClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: ScreenUtil.w(12)
        name: "icon_close"
        TapHandler { onTapped: Router.closeDialog() }
    }

    Column {
        id: column
        x: ScreenUtil.w(20)
        y: ScreenUtil.w(20)
        width: parent.width - ScreenUtil.w(40)
        spacing: ScreenUtil.w(10)
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("team_daily_report"); bold: true; size: 18 }
        AiLabelText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Lt.text("team_daily_review_title"); size: 13; look: "secondary" }
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: Lt.text("team_daily_yesterday_profit"); size: 13 }
        AiLabelText { objectName: "teamDailyTipsAmount"; anchors.horizontalCenter: parent.horizontalCenter; text: "$" + root.amount; size: 28; bold: true; look: "accent" }
        AiLabelText { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: Lt.text("team_daily_effort_to_reward") + Lt.text("team_daily_check_details_tip"); size: 12; look: "secondary" }
        Row {
            width: parent.width
            spacing: ScreenUtil.w(12)
            XTextButton {
                objectName: "teamDailyTipsDetails"
                width: (parent.width - parent.spacing) / 2
                height: ScreenUtil.w(44)
                backgroundColor: AppTheme.colors.btnSecondary
                onPressed: Router.closeDialog("details")
                StyledText { text: Lt.text("team_daily_view_details"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            }
            XTextButton {
                objectName: "teamDailyTipsShare"
                width: (parent.width - parent.spacing) / 2
                height: ScreenUtil.w(44)
                backgroundColor: AppTheme.colors.btnPrimary
                onPressed: Router.closeDialog("share")
                StyledText { text: Lt.text("team_daily_share_results"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnBtn }
            }
        }
    }
}
