import QtQuick
import App

// "By Earnings": five period buttons, the split of the team's earnings into four rewards, the total
// contribution as a line and the daily contribution as bars scrolling sideways.
Item {
    id: root
    objectName: "myTeamRevenue"

    PageControllerBinding { id: binding; typeName: "MyTeamRevenueState"; createController: true }
    readonly property QtObject ctl: binding.safeController
    readonly property var v: ctl ? ctl.view : ({})

    // The team screens' shared empty view.
    component EmptyView: Loader {
        width: parent ? parent.width : 0
        sourceComponent: MyUtils.emptyView
    }
    component Title: StyledText {
        weight: "bold"
        pixelSize: ScreenUtil.sp(16)
        color: AppTheme.colors.textPrimary
    }

    Flickable {
        objectName: "myTeamRevenueScroll"
        anchors.fill: parent
        contentHeight: column.height + 24
        flickableDirection: Flickable.VerticalFlick
        clip: true
        Column {
            id: column
            x: ScreenUtil.w(15)
            y: ScreenUtil.w(12)
            width: root.width - ScreenUtil.w(30)
            spacing: ScreenUtil.w(10)

            Row {
                spacing: ScreenUtil.w(10)
                Repeater {
                    model: root.v.periods || []
                    delegate: Rectangle {
                        objectName: "myTeamRevenuePeriod" + index
                        height: ScreenUtil.h(24)
                        width: periodLabel.implicitWidth + ScreenUtil.w(10)
                        radius: ScreenUtil.r(4)
                        // The light fill would hide the selected label's light text in the dark theme.
                        color: AppTheme.isDarkMode ? AppTheme.colors.bgCommonSecondary : "#FFF2F3F4"
                        StyledText {
                            id: periodLabel
                            anchors.centerIn: parent
                            text: modelData.label
                            pixelSize: ScreenUtil.sp(12)
                            color: modelData.selected ? AppTheme.colors.textPrimary : "#FF979797"
                        }
                        TapHandler { onTapped: root.ctl.tapPeriod(index) }
                    }
                }
            }

            Title { text: Lt.text("copytrade_income_distribution") }
            EmptyView { objectName: "myTeamRevenuePieEmpty"; visible: root.v.pieNoData !== false }
            Item {
                objectName: "myTeamRevenuePie"
                visible: root.v.pieNoData === false
                width: column.width
                height: ScreenUtil.h(240)
                Row {
                    anchors.fill: parent
                    anchors.margins: ScreenUtil.w(16)
                    spacing: ScreenUtil.w(40)
                    RingChart {
                        id: ring
                        objectName: "myTeamRevenueDonut"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min((parent.width - ScreenUtil.w(40)) * 4 / 9, 2 * (40 + ScreenUtil.w(45)))
                        height: width
                        values: root.v.slices || []
                        colors: root.v.sliceColors || []
                        selectedIndex: root.ctl ? root.ctl.selectedReward : -1
                        holeRadius: 40 * width / 170
                        thickness: 40 * width / 170
                        selectedExtra: 5 * width / 170
                        gap: 1
                        startAngle: 0
                        MouseArea {
                            anchors.fill: parent
                            onPressed: (mouse) => root.ctl.selectedReward = ring.hitTest(mouse.x, mouse.y)
                            onPositionChanged: (mouse) => root.ctl.selectedReward = ring.hitTest(mouse.x, mouse.y)
                            onReleased: root.ctl.selectedReward = -1
                            onCanceled: root.ctl.selectedReward = -1
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: (parent.width - ScreenUtil.w(40)) * 5 / 9
                        Repeater {
                            model: root.v.legend || []
                            delegate: Rectangle {
                                objectName: "myTeamRevenueLegend" + index
                                width: parent ? parent.width : 0
                                height: legendColumn.height + ScreenUtil.h(6)
                                radius: ScreenUtil.r(8)
                                color: root.ctl && root.ctl.selectedReward === index ? AppTheme.colors.pageGray : "transparent"
                                Column {
                                    id: legendColumn
                                    x: ScreenUtil.w(6)
                                    y: ScreenUtil.h(6)
                                    width: parent.width - ScreenUtil.w(12)
                                    Row {
                                        spacing: ScreenUtil.w(6)
                                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(10); height: ScreenUtil.w(10); radius: ScreenUtil.r(5); color: modelData.color }
                                        StyledText { text: modelData.label; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                    }
                                    Item {
                                        x: ScreenUtil.w(16)
                                        width: parent.width - ScreenUtil.w(16)
                                        height: amountText.height
                                        StyledText { id: amountText; objectName: "myTeamRevenueAmount" + index; text: modelData.amount; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                                        StyledText { anchors.right: parent.right; text: modelData.share; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
                                    }
                                }
                                TapHandler { onTapped: root.ctl.selectedReward = index }
                            }
                        }
                    }
                }
            }

            Title { text: Lt.text("my_team_total_team_contribution") }
            EmptyView { objectName: "myTeamRevenueLineEmpty"; visible: root.v.lineNoData !== false }
            LineChartWithInteraction {
                id: line
                objectName: "myTeamRevenueLine"
                visible: root.v.lineNoData === false
                width: column.width
                height: ScreenUtil.h(260)
                // #F2F3F4 and #EAEBEC in the light theme, their dark forms in the dark one; the vertical
                // lines are the page's own white (black in the dark theme).
                tooltipColor: AppTheme.colors.cardBg1
                borderColor: AppTheme.colors.borderDefault
                verticalGridColor: AppTheme.colors.bgCommonPrimary
                // Until the tab's state is there the chart keeps its own start line.
                Binding on chart { when: !!root.ctl; value: root.v.line }
                MouseArea {
                    anchors.fill: parent
                    preventStealing: true
                    onPressed: (mouse) => line.touch(mouse.x)
                    onPositionChanged: (mouse) => line.touch(mouse.x)
                    onReleased: line.release()
                    onCanceled: line.release()
                }
            }

            Rectangle { objectName: "myTeamRevenueDivider"; width: column.width; height: 0.5; color: "#FFEAEBEC" }

            Title { text: Lt.text("my_team_daily_team_contribution") }
            EmptyView { objectName: "myTeamRevenueBarEmpty"; visible: root.v.barNoData !== false }
            Flickable {
                id: barScroll
                objectName: "myTeamRevenueBarScroll"
                visible: root.v.barNoData === false
                width: column.width
                height: ScreenUtil.h(320)
                contentWidth: bars.chartWidth
                contentHeight: height
                flickableDirection: Flickable.HorizontalFlick
                clip: true
                BarChartWidget {
                    id: bars
                    objectName: "myTeamRevenueBars"
                    // The item stays in view and paints the stretch the scroll shows.
                    x: barScroll.contentX
                    width: barScroll.width
                    height: ScreenUtil.h(320)
                    contentX: barScroll.contentX
                    daily: root.v.daily || []
                    tooltipColor: AppTheme.colors.cardBg1
                    borderColor: AppTheme.colors.borderDefault
                    MouseArea {
                        anchors.fill: parent
                        onPressed: (mouse) => bars.touch(mouse.x, mouse.y)
                        onPositionChanged: (mouse) => bars.touch(mouse.x, mouse.y)
                        onReleased: bars.release()
                        onCanceled: bars.release()
                    }
                }
            }
        }
    }
}
