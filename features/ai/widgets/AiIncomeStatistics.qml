import QtQuick
import App
import App.features.ai

// The earnings statistics of a tab: title and the calendar/chart switch, the period total with its
// first and last day, on the Team tab the entry to yesterday's team report, then the daily-returns
// calendar or the legend with the stacked daily columns. A day opens its sheet.
Rectangle {
    id: root

    property var ctrl: null
    property int tab: 0
    readonly property var figures: ctrl ? (ctrl.revision, ctrl.statistics(tab)) : ({})
    readonly property bool shown: figures.shown === true
    readonly property bool chartView: ctrl !== null && ctrl.showEarningsChart

    objectName: "aiIncomeStatistics" + tab
    visible: shown
    width: parent ? parent.width : 0
    height: shown ? column.height + ScreenUtil.w(24) : 0
    radius: ScreenUtil.w(8)
    color: "transparent"
    border.width: 1
    border.color: AppTheme.colors.borderDefault

    Column {
        id: column
        x: ScreenUtil.w(12)
        y: ScreenUtil.w(12)
        width: root.width - ScreenUtil.w(24)
        spacing: ScreenUtil.w(10)
        Item {
            width: parent.width
            height: ScreenUtil.w(26)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(4)
                AiLabelText {
                    text: root.tab === 1 ? Lt.text("vevoz_revenue_analysis_personal_earnings_statistics") : Lt.text("vevoz_revenue_analysis_income_stats")
                    size: 15; bold: true; wrapMode: Text.NoWrap
                }
                ThemedImage {
                    visible: root.tab === 0
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(14); height: width
                    source: "assets/image/svg/icon_ai_chart_info.svg"
                    tint: AppTheme.colors.textSecondary
                }
                TapHandler {
                    enabled: root.tab === 0
                    onTapped: root.ctrl.showInfo(Lt.text("vevoz_revenue_analysis_income_stats"), Lt.text("vevoz_revenue_analysis_income_stats_desc"))
                }
            }
            Rectangle {
                objectName: "aiIncomeViewSwitch" + root.tab
                anchors.right: parent.right
                width: ScreenUtil.w(60); height: parent.height
                radius: height / 2
                color: AppTheme.colors.bg3
                Row {
                    anchors.centerIn: parent
                    Repeater {
                        model: ["assets/image/svg/icon_rili.svg", "assets/image/svg/icon_zhu.svg"]
                        Rectangle {
                            required property var modelData
                            required property int index
                            width: ScreenUtil.w(28); height: ScreenUtil.w(22)
                            radius: height / 2
                            color: (index === 1) === root.chartView ? AppTheme.colors.bg1 : "transparent"
                            ThemedImage {
                                anchors.centerIn: parent
                                width: ScreenUtil.w(14); height: width
                                source: parent.modelData
                                tint: AppTheme.colors.textPrimary
                            }
                        }
                    }
                }
                TapHandler { onTapped: root.ctrl.showEarningsChart = !root.ctrl.showEarningsChart }
            }
        }
        Item {
            width: parent.width
            height: total.height
            AiLabelText { id: total; objectName: "aiIncomeStatisticsTotal" + root.tab; text: (root.figures.total || "") + " USDT"; size: 16; bold: true; look: root.tab === 0 ? "primary" : "accent"; wrapMode: Text.NoWrap }
            AiLabelText { objectName: "aiIncomeStatisticsRange" + root.tab; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: root.figures.range || ""; size: 11; look: "secondary"; wrapMode: Text.NoWrap }
        }
        Rectangle {
            objectName: "aiIncomeTeamReport"
            visible: root.tab === 2 && root.ctrl !== null && root.ctrl.showTeamDailyReport
            width: parent.width
            height: visible ? ScreenUtil.w(36) : 0
            radius: ScreenUtil.w(6)
            color: AppTheme.colors.paletteTealA10
            Row {
                x: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(6)
                ThemedImage { objectName: "aiIncomeTeamReportIcon"; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(16); height: width; source: "assets/image/svg/icon_ai_team.svg"; tint: AppTheme.colors.paletteTeal }
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("vevoz_revenue_analysis_team_yesterday_report"); look: "accent"; size: 13; wrapMode: Text.NoWrap }
            }
            ThemedImage { anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(12); height: width; source: "assets/image/svg/icon_ai_right_arrow.svg"; tint: AppTheme.colors.paletteTeal }
            TapHandler { onTapped: root.ctrl.openTeamDaily() }
        }
        Loader {
            width: parent.width
            active: !root.chartView
            visible: active
            sourceComponent: CalendarCarousel {
                // Taken once when the calendar is built: it opens on this month.
                readonly property var range: root.ctrl ? root.ctrl.calendarRange() : ({})
                readonly property var labelPage: root.ctrl ? (root.ctrl.overviewMonth, root.ctrl.personalMonth, root.ctrl.teamMonth, root.ctrl.currentMonth, root.ctrl.calendarPage(root.tab)) : ({})
                width: column.width
                height: root.ctrl ? [root.ctrl.overviewCalendarHeight, root.ctrl.personalCalendarHeight, root.ctrl.teamCalendarHeight][root.tab] : 0
                ctrl: root.ctrl
                tab: root.tab
                initialDate: new Date(range.initialDate || 0)
                minDate: new Date(range.minDate || 0)
                maxDate: new Date(range.maxDate || 0)
                weekdays: range.weekdays || []
                headerLabel: labelPage.month || ""
                canGoToPreviousMonth: labelPage.canPrevious === true
                canGoToNextMonth: labelPage.canNext === true
                // A calendar built anew opens on this month: the label follows it.
                Component.onCompleted: if (root.ctrl && dates.length > 0) root.ctrl.setCalendarMonth(root.tab, dates[currentIndex].getTime())
                onMonthChanged: firstDay => { if (root.ctrl) root.ctrl.setCalendarMonth(root.tab, firstDay.getTime()) }
                onDayPressed: day => { if (root.ctrl) root.ctrl.showMoreTips(root.tab, day.getTime()) }
                onGridCellCount: count => { if (root.ctrl) root.ctrl.calendarCellCount(root.tab, count) }
            }
        }
        Column {
            visible: root.chartView
            width: parent.width
            spacing: ScreenUtil.w(8)
            Repeater {
                model: root.chartView ? (root.figures.legend || []) : []
                Row {
                    id: legendRow
                    required property var modelData
                    width: column.width
                    Repeater {
                        model: legendRow.modelData
                        AiIncomeTag { required property var modelData; width: column.width / legendRow.modelData.length; dotColor: modelData.color; label: modelData.label; value: modelData.amount }
                    }
                }
            }
            Item {
                width: parent.width
                height: ScreenUtil.h(150)
                // Each value label level with its grid line.
                Item {
                    id: stackedAxis
                    anchors.right: parent.right
                    width: childrenRect.width
                    height: parent.height
                    Repeater {
                        model: stacked.axisValues
                        AiLabelText {
                            required property var modelData
                            required property int index
                            objectName: "aiIncomeStackedAxis" + root.tab + "_" + index
                            y: stacked.y + stacked.height * index / 5 - height / 2
                            text: root.ctrl ? root.ctrl.formatAmount(String(modelData)) : ""
                            size: 9; look: "secondary"; wrapMode: Text.NoWrap
                        }
                    }
                }
                ChartEntryAnimation {
                    id: stackedEntry
                    objectName: "aiIncomeStackedEntry" + root.tab
                    duration: 1500
                    active: stacked.visible
                }
                IncomeStackedChart {
                    id: stacked
                    objectName: "aiIncomeStackedChart" + root.tab
                    growth: stackedEntry.progress
                    onSeriesChanged: stackedEntry.restart()
                    anchors.left: parent.left
                    anchors.right: stackedAxis.left
                    anchors.rightMargin: ScreenUtil.w(6)
                    height: parent.height - ScreenUtil.w(16)
                    y: ScreenUtil.w(6)
                    series: root.chartView ? (root.figures.series || []) : []
                    gridColor: AppTheme.colors.borderDefault
                    trackColor: AppTheme.colors.textSecondary
                    onTouched: index => root.ctrl.chartTouched(root.tab, index)
                    DragHandler { target: null; onCentroidChanged: if (active) stacked.touch(centroid.position.x); onActiveChanged: if (!active) stacked.release() }
                    TapHandler { onPressedChanged: pressed ? stacked.touch(point.position.x) : stacked.release() }
                }
                Item {
                    anchors.left: stacked.left
                    anchors.right: stacked.right
                    anchors.bottom: parent.bottom
                    height: ScreenUtil.w(12)
                    // Under the centre of its day's column, the end ones kept inside; a label that
                    // would run into the next one is left out.
                    Repeater {
                        id: dateLabels
                        model: root.chartView ? (root.figures.dateLabels || []) : []
                        AiLabelText {
                            required property var modelData
                            required property int index
                            readonly property real slot: stacked.days > 0 ? parent.width / stacked.days : 0
                            readonly property var shownDates: root.figures.dateLabels || []
                            function placed(day) { return Math.max(0, Math.min(parent.width - width, slot * (day + 0.5) - width / 2)) }
                            objectName: "aiIncomeStackedDate" + root.tab + "_" + index
                            x: placed(modelData.day)
                            // The labels read alike in width, so the next one sits where this one would.
                            visible: index + 1 >= shownDates.length || x + width + ScreenUtil.w(2) <= placed(shownDates[index + 1].day)
                            text: modelData.text; size: 9; look: "secondary"; wrapMode: Text.NoWrap
                        }
                    }
                }
            }
        }
    }
}
