import QtQuick
import App
import App.features.ai

// A running amount over the period: the headline figure and its date, the area chart with the
// value axis at the right, five date labels, and a read-out of the touched day.
Rectangle {
    id: root

    property var ctrl: null
    property int card: 0
    property string title
    property string info: ""
    readonly property var figures: ctrl ? (ctrl.revision, ctrl.trendCard(card)) : ({})
    readonly property bool shown: figures.shown === true

    objectName: "aiIncomeTrend" + card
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
        spacing: ScreenUtil.w(8)
        Row {
            spacing: ScreenUtil.w(4)
            AiLabelText { text: root.title; size: 15; bold: true }
            ThemedImage {
                visible: root.info.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(14); height: width
                source: "assets/image/svg/icon_ai_chart_info.svg"
                tint: AppTheme.colors.textSecondary
            }
            TapHandler { enabled: root.info.length > 0; onTapped: if (root.ctrl) root.ctrl.showInfo(root.title, root.info) }
        }
        Item {
            width: parent.width
            height: headline.height
            AiLabelText { id: headline; objectName: "aiIncomeTrendHeadline" + root.card; text: (root.figures.headline || "") + " USDT"; size: 18; bold: true; wrapMode: Text.NoWrap }
            AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: root.figures.date || ""; size: 12; look: "secondary" }
        }
        Item {
            objectName: "aiIncomeTrendBox" + root.card
            width: parent.width
            height: ScreenUtil.h(150)
            // The value labels at the right, each level with its grid line (top = the greatest).
            Column {
                id: axisWidth
                visible: false
                Repeater { model: root.figures.axis || []; AiLabelText { required property var modelData; text: modelData; size: 9; wrapMode: Text.NoWrap } }
            }
            Item {
                id: axis
                anchors.right: parent.right
                width: axisWidth.width
                height: parent.height
                Repeater {
                    model: root.figures.axis || []
                    AiLabelText {
                        required property var modelData
                        required property int index
                        objectName: "aiIncomeTrendAxis" + root.card + "_" + index
                        anchors.right: parent.right
                        y: chart.y + chart.height * index / 5 - height / 2
                        text: modelData; size: 9; look: "secondary"; wrapMode: Text.NoWrap
                    }
                }
            }
            IncomeAreaChart {
                id: chart
                objectName: "aiIncomeTrendChart" + root.card
                anchors.left: parent.left
                anchors.right: axis.left
                anchors.rightMargin: ScreenUtil.w(8)
                y: ScreenUtil.w(6)
                height: parent.height - ScreenUtil.w(12)
                points: root.figures.points || []
                minY: root.figures.minY || 0
                maxY: root.figures.maxY || 1
                fillBottomColor: AppTheme.colors.bg2
                gridColor: AppTheme.colors.borderDefault
                DragHandler { target: null; onCentroidChanged: if (active) chart.trackIndex = chart.indexAt(centroid.position.x); onActiveChanged: if (!active) chart.trackIndex = -1 }
                TapHandler { onPressedChanged: chart.trackIndex = pressed ? chart.indexAt(point.position.x) : -1 }
            }
            Rectangle {
                objectName: "aiIncomeTrendReadout" + root.card
                visible: chart.trackIndex >= 0
                x: Math.min(chart.xOf(Math.max(0, chart.trackIndex)) + ScreenUtil.w(6), chart.width - width)
                y: 0
                width: readout.width + ScreenUtil.w(12)
                height: readout.height + ScreenUtil.w(8)
                radius: ScreenUtil.w(4)
                color: AppTheme.colors.bg3
                Column {
                    id: readout
                    anchors.centerIn: parent
                    readonly property var point: chart.trackIndex >= 0 ? (root.figures.points || [])[chart.trackIndex] : undefined
                    AiLabelText { text: readout.point ? Qt.formatDate(new Date(readout.point[0]), "yyyy/MM/dd") : ""; size: 10; wrapMode: Text.NoWrap }
                    AiLabelText { text: readout.point && root.ctrl ? root.ctrl.formatAmount(String(readout.point[1])) : ""; size: 10; wrapMode: Text.NoWrap }
                }
            }
        }
        // Five dates from the plot's left edge to its right, equal gaps between, then the gap and
        // the room of the value labels.
        Item {
            objectName: "aiIncomeTrendLabels" + root.card
            width: parent.width - axis.width - ScreenUtil.w(8)
            height: ScreenUtil.w(14)
            Repeater {
                model: root.figures.labels || []
                AiLabelText {
                    required property var modelData
                    required property int index
                    objectName: "aiIncomeTrendDate" + root.card + "_" + index
                    x: index * (parent.width - implicitWidth) / 4
                    text: modelData; size: 10; look: "secondary"; wrapMode: Text.NoWrap
                }
            }
        }
    }
}
