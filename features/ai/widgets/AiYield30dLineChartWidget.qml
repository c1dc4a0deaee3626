import QtQuick
import App
import App.features.ai

// The order's cumulative yield against BTC and ETH over the same days: three curves on a percent
// axis of four equal steps, seven dates below ("MMM d"), a touch tooltip with the day's three
// values, and the legend. The empty view when a list is empty.
Item {
    id: root

    property var days: []
    property var orderYields: []
    property var btcYields: []
    property var ethYields: []
    readonly property int count: layout.count
    readonly property var lineColors: ["#00BDDE", "#FFC400", "#5F77FF"]
    readonly property var names: ["VeVoz", "BTC", "ETH"]
    /// The touched day, -1 without a finger on the chart.
    property int touchIndex: -1

    objectName: "aiYield30dLineChart"
    implicitHeight: root.count > 0 ? ScreenUtil.h(160) + ScreenUtil.w(16) + legend.height : empty.implicitHeight + 32

    AiYieldChartLayout {
        id: layout
        days: root.days
        series0: root.orderYields
        series1: root.btcYields
        series2: root.ethYields
    }
    // New figures move the lines from where they were last drawn over 150 ms, linearly (when the day
    // count stays; another count draws at once).
    property var _from: []
    property var _drawn: []
    property real _progress: 1
    function shownValue(k, i) {
        const to = layout.value(k, i)
        const from = root._progress < 1 && root._from.length === 3 ? root._from[k] : null
        return from && from.length === root.count ? from[i] + (to - from[i]) * root._progress : to
    }
    NumberAnimation {
        id: shift
        target: root
        property: "_progress"
        from: 0
        to: 1
        duration: 150
        easing.type: Easing.Linear
    }
    on_ProgressChanged: canvas.requestPaint()
    Connections {
        target: layout
        function onChanged() {
            root._from = root._drawn
            if (root._from.length === 3 && root._from[0].length === root.count && root.count > 0)
                shift.restart()
            canvas.requestPaint()
        }
    }

    Item {
        id: chart
        objectName: "aiYieldChartBox"
        visible: root.count > 0
        width: parent.width
        height: ScreenUtil.h(160)

        readonly property real axisWidth: ScreenUtil.w(44)
        readonly property real bottomReserve: ScreenUtil.h(28)
        // The last date sits a quarter of its width right of its day: the plot ends that much sooner,
        // so the date stays inside the chart and clear of the one before it.
        readonly property real rightReserve: layout.ticks.length > 0 ? lastTick.advanceWidth * 0.75 : 0
        readonly property real plotWidth: Math.max(1, width - axisWidth - rightReserve)
        TextMetrics {
            id: lastTick
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(10)
            text: layout.ticks.length > 0 ? layout.ticks[layout.ticks.length - 1].label : ""
        }
        readonly property real plotHeight: Math.max(1, height - bottomReserve)

        function xOf(i) { return axisWidth + (root.count > 1 ? i * plotWidth / (root.count - 1) : plotWidth / 2) }
        function yOf(v) {
            const span = layout.high - layout.low
            return span > 0 ? (layout.high - v) / span * plotHeight : plotHeight / 2
        }

        // Levels: a grid line and a right-aligned percent label each.
        Repeater {
            model: layout.levels
            Item {
                required property var modelData
                required property int index
                Rectangle { x: chart.axisWidth; y: chart.yOf(modelData.value); width: chart.plotWidth; height: 0.5; color: AppTheme.colors.dividerPrimary }
                Text {
                    objectName: "aiYieldLevel_" + index
                    x: 0
                    width: chart.axisWidth - ScreenUtil.w(8)
                    y: chart.yOf(modelData.value) - height / 2
                    horizontalAlignment: Text.AlignRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: 1 // scaled down until it fits, however long the figure
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: AppTheme.colors.textSecondary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(10)
                }
            }
        }
        Repeater {
            model: layout.ticks
            Text {
                required property var modelData
                required property int index
                objectName: "aiYieldTick_" + index
                // A quarter of its width to the right, but never past the chart's edges (the last
                // date would run over the card's border).
                x: Math.max(0, Math.min(chart.width - width, chart.xOf(modelData.index) - width / 2 + width / 4))
                y: chart.plotHeight + ScreenUtil.w(8)
                textFormat: Text.PlainText
                text: modelData.label
                color: AppTheme.colors.textSecondary
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(10)
            }
        }

        Canvas {
            id: canvas
            objectName: "aiYieldCanvas"
            anchors.fill: parent
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const n = root.count
                if (n === 0)
                    return
                ctx.lineWidth = 2
                ctx.lineCap = "round"
                ctx.lineJoin = "round"
                const drawn = []
                for (let k = 0; k < 3; ++k) {
                    const pts = []
                    const values = []
                    for (let i = 0; i < n; ++i) {
                        values.push(root.shownValue(k, i))
                        pts.push([chart.xOf(i), chart.yOf(values[i])])
                    }
                    drawn.push(values)
                    ctx.strokeStyle = root.lineColors[k]
                    ctx.beginPath()
                    ctx.moveTo(pts[0][0], pts[0][1])
                    // A gentle curve: control points a little way along the neighbours' direction.
                    for (let i = 1; i < n; ++i) {
                        const p0 = pts[Math.max(0, i - 2)], p1 = pts[i - 1], p2 = pts[i], p3 = pts[Math.min(n - 1, i + 1)]
                        ctx.bezierCurveTo(p1[0] + (p2[0] - p0[0]) * 0.15, p1[1] + (p2[1] - p0[1]) * 0.15,
                                          p2[0] - (p3[0] - p1[0]) * 0.15, p2[1] - (p3[1] - p1[1]) * 0.15, p2[0], p2[1])
                    }
                    ctx.stroke()
                }
                root._drawn = drawn
            }
        }

        // Touched day: a dot per series and the tooltip.
        Repeater {
            model: root.touchIndex >= 0 ? 3 : 0
            Rectangle {
                required property int index
                x: chart.xOf(root.touchIndex) - width / 2
                y: chart.yOf(layout.value(index, root.touchIndex)) - height / 2
                width: 2 * ScreenUtil.w(4)
                height: width
                radius: width / 2
                color: root.lineColors[index]
                border.width: ScreenUtil.w(2)
                border.color: AppTheme.colors.inputBackground
            }
        }
        Rectangle {
            id: tooltip
            objectName: "aiYieldTooltip"
            visible: root.touchIndex >= 0
            readonly property real anchorX: root.touchIndex >= 0 ? chart.xOf(root.touchIndex) : 0
            width: Math.min(ScreenUtil.w(120), tipText.implicitWidth + ScreenUtil.w(24))
            height: tipText.implicitHeight + ScreenUtil.w(16)
            // 10 above the highest touched dot, centred on it, kept inside the chart.
            readonly property real anchorY: root.touchIndex >= 0
                ? Math.min(chart.yOf(layout.value(0, root.touchIndex)), chart.yOf(layout.value(1, root.touchIndex)),
                           chart.yOf(layout.value(2, root.touchIndex))) : 0
            x: Math.max(0, Math.min(chart.width - width, anchorX - width / 2))
            y: Math.max(0, Math.min(chart.height - height, anchorY - ScreenUtil.w(10) - height))
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: AppTheme.colors.bg2
            radius: 4
            Text {
                id: tipText
                objectName: "aiYieldTooltipText"
                x: ScreenUtil.w(12)
                y: ScreenUtil.w(8)
                textFormat: Text.StyledText
                text: {
                    if (root.touchIndex < 0)
                        return ""
                    let t = "<font color='" + AppTheme.colors.textSecondary + "'>" + layout.tooltipDate(root.touchIndex) + "</font>"
                    for (let k = 0; k < 3; ++k)
                        t += "<br><font color='" + root.lineColors[k] + "'>● </font>" + root.names[k] + "  "
                             + layout.percentText(layout.value(k, root.touchIndex))
                    return SafeMarkup.styled(t)
                }
                color: AppTheme.colors.textPrimary
                font.family: AppTheme.fontFamily
                font.weight: Font.DemiBold
                font.pointSize: ScreenUtil.spFont(12)
                lineHeightMode: Text.FixedHeight
                lineHeight: 1.2 * ScreenUtil.fontPixels(font)
            }
        }
        MouseArea {
            objectName: "aiYieldTouch"
            x: chart.axisWidth
            width: chart.plotWidth
            height: chart.plotHeight
            preventStealing: true
            function pick(mx) {
                if (root.count === 0)
                    return -1
                const i = Math.max(0, Math.min(root.count - 1, root.count > 1 ? Math.round(mx / (chart.plotWidth / (root.count - 1))) : 0))
                // Only a day within 10 of the finger is picked.
                return Math.abs(chart.xOf(i) - chart.axisWidth - mx) <= ScreenUtil.w(10) ? i : -1
            }
            onPressed: (mouse) => root.touchIndex = pick(mouse.x)
            onPositionChanged: (mouse) => root.touchIndex = pick(mouse.x)
            onReleased: root.touchIndex = -1
            onCanceled: root.touchIndex = -1
        }
    }

    Row {
        id: legend
        visible: root.count > 0
        anchors.top: chart.bottom
        anchors.topMargin: ScreenUtil.w(16)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: ScreenUtil.w(32)
        Repeater {
            model: 3
            Row {
                required property int index
                spacing: ScreenUtil.w(6)
                Rectangle { width: ScreenUtil.w(8); height: width; radius: ScreenUtil.w(4); color: root.lineColors[index]; anchors.verticalCenter: parent.verticalCenter }
                AiLabelText { text: root.names[index]; size: 12; bold: true }
            }
        }
    }
    EmptyDataWidget {
        id: empty
        objectName: "aiYieldEmpty"
        anchors.centerIn: parent
        visible: root.count === 0
        topSpace: 0
        bottomSpace: 0
    }
}
