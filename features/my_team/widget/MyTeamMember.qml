import QtQuick
import App

// "By Member": the member count against yesterday, the user type split, the level bars and the
// stage funnel. Touching the donut enlarges the touched slice.
Item {
    id: root
    objectName: "myTeamMember"

    PageControllerBinding { id: binding; typeName: "MyTeamMemberState"; createController: true }
    readonly property QtObject ctl: binding.safeController
    readonly property var v: ctl ? ctl.view : ({})
    readonly property real w: width

    Flickable {
        anchors.fill: parent
        contentHeight: column.height + 24
        clip: true
        Column {
            id: column
            x: ScreenUtil.w(15)
            y: ScreenUtil.w(12)
            width: root.width - ScreenUtil.w(30)
            spacing: ScreenUtil.w(8)
            StyledText { text: Lt.text("my_team_current_member_count"); color: AppTheme.colors.textSecondary; pixelSize: ScreenUtil.sp(12) }
            Row {
                spacing: ScreenUtil.w(6)
                StyledText { objectName: "myTeamMemberTotal"; text: root.v.total || "0"; weight: "bold"; pixelSize: ScreenUtil.sp(20); color: AppTheme.colors.textPrimary }
                StyledText { anchors.baseline: parent.children[0].baseline; text: Lt.text("compared_to_yesterday"); color: AppTheme.colors.textSecondary; pixelSize: ScreenUtil.sp(12) }
                StyledText { anchors.baseline: parent.children[0].baseline; text: (root.v.totalChange || "0") + " " + (root.v.totalPercent || ""); color: "#FF00BDDE"; pixelSize: ScreenUtil.sp(12) }
            }
            StyledText { text: Lt.text("my_team_user_type_distribution"); weight: "bold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            Item {
                objectName: "myTeamSplit"
                width: parent.width
                height: root.v.noData === false ? ScreenUtil.h(230) : emptySplit.height
                Loader {
                    id: emptySplit
                    objectName: "myTeamMemberEmpty"
                    active: root.v.noData !== false
                    visible: active
                    width: parent.width
                    sourceComponent: MyUtils.emptyView
                }
                Row {
                    visible: root.v.noData === false
                    x: ScreenUtil.w(10)
                    width: parent.width - ScreenUtil.w(10)
                    height: parent.height
                    spacing: ScreenUtil.w(30)
                    RingChart {
                        id: ring
                        objectName: "myTeamDonut"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min((parent.width - ScreenUtil.w(30)) * 3 / 7, 2 * (42 + ScreenUtil.w(50)))
                        height: width
                        values: root.v.slices || []
                        colors: root.v.sliceColors || []
                        selectedIndex: root.ctl ? root.ctl.highlighted : -1
                        holeRadius: 42 * width / 184
                        thickness: 40 * width / 184
                        selectedExtra: 10 * width / 184
                        gap: 1
                        startAngle: 0
                        MouseArea {
                            anchors.fill: parent
                            onPressed: (mouse) => root.ctl.highlighted = ring.hitTest(mouse.x, mouse.y)
                            onPositionChanged: (mouse) => root.ctl.highlighted = ring.hitTest(mouse.x, mouse.y)
                            onReleased: root.ctl.highlighted = -1
                            onCanceled: root.ctl.highlighted = -1
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: (parent.width - ScreenUtil.w(30)) * 4 / 7
                        topPadding: ScreenUtil.h(16)
                        spacing: ScreenUtil.w(13)
                        Repeater {
                            model: root.v.legend || []
                            delegate: Column {
                                objectName: "myTeamLegend" + index
                                spacing: ScreenUtil.w(2)
                                Row {
                                    spacing: ScreenUtil.w(6)
                                    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(10); height: ScreenUtil.w(10); radius: ScreenUtil.r(5); color: modelData.color }
                                    StyledText { text: modelData.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                }
                                Row {
                                    leftPadding: ScreenUtil.w(15)
                                    spacing: ScreenUtil.w(2)
                                    StyledText { text: modelData.count; weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                    StyledText { text: modelData.share; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                                }
                                Row {
                                    leftPadding: ScreenUtil.w(15)
                                    spacing: ScreenUtil.w(2)
                                    StyledText { text: Lt.text("compared_to_yesterday"); pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                                    StyledText { objectName: "myTeamLegendChange" + index; text: modelData.change; pixelSize: ScreenUtil.sp(10); color: modelData.changeColor }
                                    StyledText { text: modelData.changePercent; pixelSize: ScreenUtil.sp(10); color: modelData.changePercentColor }
                                }
                            }
                        }
                    }
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: "#FFEAEBEC" }
            StyledText { text: Lt.text("my_team_user_level_distribution"); weight: "bold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            Repeater {
                model: root.v.bars || []
                delegate: Item {
                    objectName: "myTeamLevelBar" + index
                    width: column.width
                    height: ScreenUtil.h(22)
                    Rectangle {
                        id: strip
                        y: ScreenUtil.h(2)
                        width: root.w * 0.7
                        height: ScreenUtil.h(20)
                        color: "transparent"
                        Rectangle { width: 1; height: parent.height; color: "#FFEAEBEC" }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: root.w * 0.6
                            height: ScreenUtil.h(13)
                            color: "#FFFFFFFF"
                            Rectangle { width: parent.width * modelData.fraction; height: parent.height; color: modelData.color }
                        }
                        StyledText {
                            objectName: "myTeamLevelBarLabel" + index
                            x: root.w * 0.62 * modelData.fraction
                            y: -2
                            text: modelData.label
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textSecondary
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: strip.verticalCenter
                        spacing: ScreenUtil.w(4)
                        StyledText { text: modelData.count; weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                        StyledText { anchors.baseline: parent.children[0].baseline; text: modelData.percent; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                    }
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: "#FFEAEBEC" }
            StyledText { objectName: "myTeamFunnelTitle"; text: Lt.text("my_team_user_stage_funnel"); weight: "bold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            Row {
                spacing: ScreenUtil.w(25)
                InvertedEquilateralTriangleChart {}
                Column {
                    width: column.width - ScreenUtil.w(150) - ScreenUtil.w(25)
                    spacing: ScreenUtil.w(12)
                    Repeater {
                        model: root.v.stages || []
                        delegate: Item {
                            objectName: "myTeamStage" + index
                            width: parent ? parent.width : 0
                            // As tall as a wrapped label, so the next stage starts below it.
                            height: Math.max(30, stageLabel.height, stageFigures.height)
                            Rectangle { y: ScreenUtil.h(4); width: ScreenUtil.w(10); height: ScreenUtil.w(10); radius: ScreenUtil.r(5); color: modelData.color }
                            StyledText {
                                id: stageLabel
                                x: ScreenUtil.w(16)
                                width: parent.width - ScreenUtil.w(16) - ScreenUtil.w(60)
                                wrapMode: Text.Wrap
                                text: modelData.label
                                pixelSize: ScreenUtil.sp(12)
                                color: AppTheme.colors.textSecondary
                            }
                            Column {
                                id: stageFigures
                                anchors.right: parent.right
                                spacing: ScreenUtil.w(2)
                                StyledText { anchors.right: parent.right; text: modelData.count; weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                StyledText { anchors.right: parent.right; text: modelData.percent; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
                            }
                        }
                    }
                }
            }
        }
    }
}
