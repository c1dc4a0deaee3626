import QtQuick
import App

// "/myTeam/main/releaseRecord": the type and date filters over ten sample releases; the filters
// only remember the choice for their next opening.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamReleaseRecord"
    controllerType: "MyTeamReleaseRecordState"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject st: page.safeController

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamReleaseRecordAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team_record")
            backCallback: function() { Router.back() }
        }
    }

    component Filter: Row {
        property string label
        signal tapped()
        spacing: 2
        StyledText { text: parent.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
        Image { anchors.verticalCenter: parent.verticalCenter; width: 6; height: 6; sourceSize.width: 6; source: "qrc:/assets/images/my_team/my_team_below_img.svg" }
        TapHandler { onTapped: parent.tapped() }
    }
    component Pair: Item {
        property string label
        property string value
        width: parent ? parent.width : 0; height: 16
        StyledText { text: parent.label; pixelSize: ScreenUtil.sp(12); color: "#808080" }
        StyledText { anchors.right: parent.right; text: parent.value; pixelSize: ScreenUtil.sp(12); color: "#808080" }
    }

    Row {
        id: filters
        x: 16; y: 20; spacing: 25
        Filter {
            objectName: "myTeamReleaseType"
            label: Lt.text("type")
            onTapped: MyDialogs.showBottomSheet(Qt.resolvedUrl("../widgets/LeftSingleCheckWidget.qml"), { "owner": page.st }, 200)
        }
        Filter {
            objectName: "myTeamReleaseDate"
            label: Lt.text("copytrade_date_time")
            onTapped: MyDialogs.showJCModalBottomSheet(Lt.text("my_team_text_42"), Qt.resolvedUrl("../widgets/TeamDateTimeFilterView.qml"),
                                                       { "owner": page.st, "initialStart": page.st.startTime, "initialEnd": page.st.endTime })
        }
    }
    ListView {
        objectName: "myTeamReleaseList"
        anchors.top: filters.bottom; anchors.topMargin: 20; anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: page.st ? page.st.items : []
        delegate: Column {
            required property var modelData
            x: 16; width: ListView.view.width - 32; spacing: 4; bottomPadding: 16
            Item { width: parent.width; height: 20
                StyledText { text: modelData.title; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                StyledText { anchors.right: parent.right; text: modelData.amount; weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary } }
            Item { width: parent.width; height: 14
                StyledText { text: modelData.time; pixelSize: ScreenUtil.sp(10); color: "#808080" }
                StyledText { anchors.right: parent.right; text: modelData.orderText; pixelSize: ScreenUtil.sp(10); color: "#808080" } }
            Item { width: 1; height: 6 }
            Item {
                width: parent.width; height: 30
                StyledText { width: parent.width * 0.75; text: Lt.text("my_team_release_progress"); pixelSize: ScreenUtil.sp(12); color: "#808080" }
                Column {
                    x: parent.width * 0.75; width: parent.width * 0.25; spacing: 4
                    Rectangle { width: parent.width; height: 5; radius: 2.5; color: AppTheme.colors.progressGrey
                        Rectangle { width: parent.width * modelData.progress; height: 5; radius: 2.5; color: "#00BDDE" } }
                    Row {
                        anchors.right: parent.right; spacing: 0
                        StyledText { text: modelData.releasedDays; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                        StyledText { objectName: "myTeamReleaseDays"; text: "/" + modelData.totalDays + Lt.text("ai_text_days"); pixelSize: ScreenUtil.sp(12); color: "#808080" }
                        Item { width: 2; height: 1 }
                        Image { anchors.verticalCenter: parent.verticalCenter; width: 11; height: 11; sourceSize.width: 11; source: "qrc:/assets/images/my_team/my_team_import_img.svg" }
                    }
                }
            }
            Item { width: 1; height: 6 }
            Pair { label: Lt.text("my_team_arrival_account"); value: modelData.account }
            Item { width: 1; height: 6 }
            Pair { label: Lt.text("my_team_pending_release_amount"); value: modelData.pendingAmount }
            Item { width: 1; height: 6 }
            Pair { label: Lt.text("my_team_remaining_release_period"); value: modelData.remainingPeriod }
            Item { width: 1; height: 6 }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
        }
    }
}
