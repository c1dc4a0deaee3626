import QtQuick
import App

// A thin ring of the chart map the controller makes ({empty, total, slices}), the centre label,
// legend cards and, for a tapped slice, its tooltip; "No Data" when there is nothing to split.
// ContractRebatePieChartWidget is the same ring with the invitee cards.
Item {
    id: root
    property var chart: ({ "empty": true, "total": "0", "slices": [] })
    property string centreKey: "my_team_total_reward"
    property bool rebateCards: false
    /// The rebate page's tooltip: a grey card of the theme with a shadow. Otherwise (the commission
    /// page) the tooltip is the fixed near-black card with a white label.
    property bool themedTooltip: false
    /// Corners of the legend cards: the commission page's invitee cards are rounder than the rest.
    property real legendRadius: ScreenUtil.r(root.rebateCards ? 8 : 4)
    property int tapped: -1
    readonly property var slices: root.chart && root.chart.slices ? root.chart.slices : []
    readonly property var sliceValues: root.slices.map(s => s.value)
    property string drawnValues: ""
    // New figures grow in again; the same figures re-sent do not.
    onSliceValuesChanged: {
        const key = JSON.stringify(root.sliceValues)
        if (key !== root.drawnValues) {
            root.drawnValues = key
            entry.restart()
        }
    }
    Component.onCompleted: root.drawnValues = JSON.stringify(root.sliceValues)

    objectName: "invitePieChart"
    implicitHeight: root.chart && root.chart.empty ? ScreenUtil.h(200) : ring.height + ScreenUtil.h(16) + legend.height

    Column {
        objectName: "pieNoData"
        visible: !root.chart || root.chart.empty
        anchors.centerIn: parent
        spacing: ScreenUtil.w(16)
        ExImage { name: "icon_contract_invite_no_data"; width: ScreenUtil.w(54); height: ScreenUtil.w(54); anchors.horizontalCenter: parent.horizontalCenter }
        StyledText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Lt.text("contract_rebate_no_data")
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
    }

    Item {
        id: ring
        visible: !!root.chart && !root.chart.empty
        width: parent.width
        height: ScreenUtil.h(150)
        ChartEntryAnimation {
            id: entry
            objectName: "pieEntry"
            duration: 1500
            active: chartItem.visible
        }
        RingChart {
            id: chartItem
            objectName: "pieRing"
            sweep: entry.progress
            // A margin of 10 inside the 150-high area; the hole is 80 % of the outer radius.
            readonly property real outerRadius: (150 - 2 * 10) / 2
            width: 2 * outerRadius
            height: 2 * outerRadius
            anchors.centerIn: parent
            values: root.sliceValues
            colors: root.slices.map(s => s.color)
            holeRadius: 0.8 * outerRadius
            thickness: 0.2 * outerRadius
            // A tapped slice shows its tooltip; it does not pull out.
            selectedExtra: 0
            gap: 1
            startAngle: -90
            selectedIndex: root.tapped
            TapHandler {
                onTapped: (point) => root.tapped = chartItem.hitTest(point.position.x, point.position.y)
            }
        }
        Column {
            anchors.centerIn: parent
            width: ScreenUtil.w(80)
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Lt.text(root.centreKey)
                pixelSize: ScreenUtil.sp(12)
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "pieTotal"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.chart ? root.chart.total : "0"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.brand
            }
        }
        BoxShadow {
            visible: tooltip.visible && root.themedTooltip
            x: tooltip.x - extent
            y: tooltip.y - extent
            width: tooltip.width + ScreenUtil.w(2) * extent
            height: tooltip.height + ScreenUtil.h(2) * extent
            color: "#29000000"
            cornerRadius: ScreenUtil.r(4)
            blurRadius: 8
            offsetY: 2
        }
        Rectangle {
            id: tooltip
            objectName: "pieTooltip"
            visible: root.tapped >= 0 && root.tapped < root.slices.length
            x: Math.min(parent.width - width, chartItem.x + chartItem.width - ScreenUtil.w(20))
            y: ScreenUtil.h(8)
            width: tipColumn.width + ScreenUtil.w(24)
            height: tipColumn.height + ScreenUtil.h(16)
            radius: ScreenUtil.r(4)
            color: root.themedTooltip && !AppTheme.isDarkMode ? "#FFF2F3F4" : "#FF1F2023"
            Column {
                id: tipColumn
                x: ScreenUtil.w(12)
                y: ScreenUtil.h(8)
                spacing: ScreenUtil.w(4)
                Row {
                    spacing: ScreenUtil.w(6)
                    Rectangle {
                        width: ScreenUtil.w(8); height: ScreenUtil.w(8); radius: ScreenUtil.r(4)
                        anchors.verticalCenter: parent.verticalCenter
                        color: root.tapped >= 0 && root.tapped < root.slices.length ? root.slices[root.tapped].color : "transparent"
                    }
                    StyledText {
                        objectName: "pieTooltipName"
                        text: root.tapped >= 0 && root.tapped < root.slices.length ? root.slices[root.tapped].name : ""
                        pixelSize: ScreenUtil.sp(12)
                        color: root.themedTooltip ? AppTheme.colors.textPrimary : "#FFFFFF"
                    }
                }
                StyledText {
                    objectName: "pieTooltipText"
                    text: root.tapped >= 0 && root.tapped < root.slices.length ? root.slices[root.tapped].tooltip : ""
                    pixelSize: ScreenUtil.sp(11)
                    color: AppTheme.colors.textSecondary
                }
            }
        }
    }

    Flow {
        id: legend
        visible: ring.visible
        anchors.top: ring.bottom
        anchors.topMargin: ScreenUtil.h(16)
        width: parent.width
        spacing: ScreenUtil.w(root.rebateCards ? 11 : 8)
        Repeater {
            model: root.slices
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "pieLegend_" + index
                width: (legend.width - legend.spacing) / 2
                height: cardColumn.height + ScreenUtil.h(20)
                radius: root.legendRadius
                color: AppTheme.colors.cardBg1
                border.width: 1
                border.color: "#1AFFFFFF"
                Column {
                    id: cardColumn
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.h(10)
                    width: parent.width - ScreenUtil.w(24)
                    Row {
                        spacing: ScreenUtil.w(root.rebateCards ? 8 : 4)
                        Rectangle { width: ScreenUtil.w(12); height: ScreenUtil.w(12); radius: ScreenUtil.r(6); color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
                        StyledText { objectName: "pieLegendName_" + index; width: Math.min(implicitWidth, cardColumn.width - ScreenUtil.w(12) - parent.spacing); text: modelData.name; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary; elide: Text.ElideRight }
                    }
                    StyledText {
                        objectName: "pieLegendCount_" + index
                        visible: root.rebateCards
                        topPadding: ScreenUtil.h(7)
                        text: modelData.count !== undefined ? modelData.count : ""
                        pixelSize: ScreenUtil.sp(10)
                        color: AppTheme.colors.textSecondary
                    }
                    StyledText {
                        objectName: "pieLegendText_" + index
                        topPadding: ScreenUtil.h(root.rebateCards ? 4 : 7)
                        text: modelData.legend
                        pixelSize: ScreenUtil.sp(10)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
        }
    }
}
