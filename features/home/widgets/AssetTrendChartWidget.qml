import QtQuick
import App
import App.features.home

// The foldable balance history: the change against the last snapshot; unfolded, the period buttons
// and the line of daily totals with its highest and lowest values, dates and a touch read-out.
Column {
    id: root

    property HomeController home: null
    property string fiatCode: "USD"
    readonly property color brand: "#00BDDE"

    objectName: "assetTrendChart"
    spacing: 10

    AssetTrendChartState {
        id: trend
        home: root.home
        fiatCode: root.fiatCode
    }

    Item {
        objectName: "assetTrendHeader"
        width: root.width
        height: 20
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            StyledText {
                text: Lt.text("compared_to_yesterday")
                pixelSize: 12
                color: AppTheme.colors.textSecondary
            }
            StyledText {
                objectName: "assetTrendChange"
                text: trend.hasData ? trend.changeText : Lt.text("no_data")
                pixelSize: 12
                color: !trend.hasData || !trend.changeKnown ? AppTheme.colors.textSecondary
                                                             : trend.changeRising ? AppTheme.colors.positive : AppTheme.colors.negative
            }
        }
        ThemedImage {
            visible: trend.hasData
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 14; height: 14
            source: trend.expanded ? "assets/image/svg/icon_home_up.svg" : "assets/image/svg/icon_home_down.svg"
            tint: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: trend.toggle() }
    }

    Row {
        objectName: "assetTrendPeriods"
        visible: trend.expanded
        spacing: 8
        Repeater {
            model: [{ "days": 7, "key": "my_team_days_7" }, { "days": 30, "key": "my_team_days_30" },
                    { "days": 180, "key": "home_days_180" }, { "days": 360, "key": "home_days_360" }]
            Rectangle {
                required property var modelData
                readonly property bool selected: trend.selectedDays === modelData.days
                objectName: "assetTrendDays" + modelData.days
                width: label.implicitWidth + 16
                height: 22
                radius: 4
                color: selected ? AppTheme.colors.bg2 : "transparent"
                StyledText {
                    id: label
                    anchors.centerIn: parent
                    text: Lt.text(parent.modelData.key)
                    pixelSize: 10
                    color: parent.selected ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: trend._onDaysChanged(parent.modelData.days) }
            }
        }
    }

    Item {
        id: chartBox
        objectName: "assetTrendPlot"
        visible: trend.expanded
        width: root.width
        height: visible ? 200 + 30 : 0

        readonly property real plotW: width - 16
        readonly property real plotH: 200 - 12
        property int touched: -1

        function yOf(v) {
            const range = trend.maxY - trend.minY
            return 4 + (range > 0 ? (trend.maxY - v) / range : 0.5) * plotH
        }

        Canvas {
            id: canvas
            objectName: "assetTrendCanvas"
            x: 8
            width: chartBox.plotW
            height: chartBox.plotH + 8
            renderStrategy: Canvas.Immediate
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                const pts = canvas.shownPoints()
                if (pts.length === 0)
                    return
                const xy = []
                for (let i = 0; i < pts.length; ++i)
                    xy.push([trend.xOf(i, width), chartBox.yOf(pts[i])])
                ctx.beginPath()
                ctx.moveTo(xy[0][0], xy[0][1])
                for (let i = 1; i < xy.length; ++i) {
                    const p = xy[i - 1], q = xy[i], dx = (q[0] - p[0]) * 0.3
                    ctx.bezierCurveTo(p[0] + dx, p[1], q[0] - dx, q[1], q[0], q[1])
                }
                ctx.strokeStyle = root.brand
                ctx.lineWidth = 2
                ctx.stroke()
                ctx.lineTo(xy[xy.length - 1][0], height)
                ctx.lineTo(xy[0][0], height)
                ctx.closePath()
                const g = ctx.createLinearGradient(0, 0, 0, height)
                g.addColorStop(0, Qt.rgba(0, 0xBD / 255, 0xDE / 255, 0.3))
                g.addColorStop(1, Qt.rgba(0, 0xBD / 255, 0xDE / 255, 0))
                ctx.fillStyle = g
                ctx.fill()
                ctx.fillStyle = root.brand
                for (let i = 0; i < xy.length; ++i) {
                    if (i === 0 || i === xy.length - 1 || i === trend.highIndex || i === trend.lowIndex) {
                        ctx.beginPath()
                        ctx.arc(xy[i][0], xy[i][1], 3, 0, 2 * Math.PI)
                        ctx.fill()
                    }
                }
                if (chartBox.touched >= 0) {
                    const t = xy[chartBox.touched]
                    ctx.strokeStyle = root.brand
                    ctx.lineWidth = 1
                    ctx.setLineDash([5, 5])
                    ctx.beginPath()
                    ctx.moveTo(t[0], 4)
                    ctx.lineTo(t[0], 4 + chartBox.plotH)
                    ctx.stroke()
                    ctx.setLineDash([])
                    // A white ring 3 wide around the radius-3 dot.
                    ctx.beginPath()
                    ctx.arc(t[0], t[1], 6, 0, 2 * Math.PI)
                    ctx.fillStyle = "#FFFFFF"
                    ctx.fill()
                    ctx.beginPath()
                    ctx.arc(t[0], t[1], 3, 0, 2 * Math.PI)
                    ctx.fillStyle = root.brand
                    ctx.fill()
                }
            }
            // A new set of the same length moves there over 150 ms, linearly; any other set is drawn at once.
            property var fromPoints: []
            property var toPoints: []
            property real motion: 1
            function shownPoints() {
                if (canvas.motion >= 1 || canvas.fromPoints.length !== canvas.toPoints.length)
                    return trend.points
                const out = []
                for (let i = 0; i < canvas.toPoints.length; ++i)
                    out.push(canvas.fromPoints[i] + (canvas.toPoints[i] - canvas.fromPoints[i]) * canvas.motion)
                return out
            }
            onMotionChanged: canvas.requestPaint()
            NumberAnimation { id: pointsMotion; target: canvas; property: "motion"; from: 0; to: 1; duration: 150; easing.type: Easing.Linear }
            Connections {
                target: trend
                function onChanged() {
                    chartBox.touched = -1
                    const next = trend.points
                    const before = canvas.toPoints
                    canvas.fromPoints = canvas.motion < 1 ? canvas.shownPoints() : before
                    canvas.toPoints = next
                    if (chartBox.visible && before.length > 0 && before.length === next.length
                            && JSON.stringify(before) !== JSON.stringify(next))
                        pointsMotion.restart()
                    else {
                        pointsMotion.stop()
                        canvas.motion = 1
                    }
                    canvas.requestPaint()
                }
            }
        }

        // Where the highest and lowest labels go (see the state's labelPlacement).
        // Read again whenever the history or the period changes (the point count ties it to them).
        readonly property var labels: trend.points.length >= 0 && trend.maxY >= trend.minY
                                      ? trend.labelPlacement(chartBox.plotW, 1) : ({ "shown": false })

        StyledText {
            objectName: "assetTrendHigh"
            visible: chartBox.labels.shown
            x: 8 + (chartBox.labels.hx || 0)
            y: chartBox.labels.hy || 0
            text: trend.highText
            pixelSize: 10
            color: AppTheme.colors.textSecondary
        }
        StyledText {
            objectName: "assetTrendLow"
            visible: chartBox.labels.shown && !chartBox.labels.flat
            x: 8 + (chartBox.labels.lx || 0)
            y: chartBox.labels.ly || 0
            text: trend.lowText
            pixelSize: 10
            color: AppTheme.colors.textSecondary
        }

        Repeater {
            model: trend.axisLabels
            StyledText {
                required property var modelData
                x: 8 + trend.xOf(modelData.index, chartBox.plotW) - width / 2
                y: chartBox.plotH + 8 + 8
                text: modelData.text
                pixelSize: 10
                color: AppTheme.colors.textSecondary
            }
        }

        Rectangle {
            objectName: "assetTrendReadout"
            visible: chartBox.touched >= 0
            readonly property real cx: chartBox.touched >= 0 ? 8 + trend.xOf(chartBox.touched, chartBox.plotW) : 0
            x: Math.max(0, Math.min(chartBox.width - width, cx - width / 2))
            y: 4
            width: Math.min(120, readout.implicitWidth + 16)
            height: readout.implicitHeight + 8
            radius: 8
            color: AppTheme.colors.bg2
            StyledText {
                id: readout
                objectName: "assetTrendReadoutText"
                anchors.centerIn: parent
                horizontalAlignment: Text.AlignHCenter
                text: chartBox.touched >= 0 ? trend.readoutAt(chartBox.touched) : ""
                pixelSize: 12
                color: AppTheme.colors.textPrimary
            }
        }

        MouseArea {
            anchors.fill: canvas
            function pick(mx) {
                chartBox.touched = trend.pointNear(mx, chartBox.plotW)
                canvas.requestPaint()
            }
            onPressed: (mouse) => pick(mouse.x)
            onPositionChanged: (mouse) => pick(mouse.x)
            onReleased: { chartBox.touched = -1; canvas.requestPaint() }
        }
    }
}
