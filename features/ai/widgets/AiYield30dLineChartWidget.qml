import QtQuick
import App

// The order's cumulative yield against BTC and ETH over the same days: three lines over the point
// index, n points each (the shortest of the four lists), a legend and a few dates ("MMM d").
Item {
    id: root

    property var days: []
    property var orderYields: []
    property var btcYields: []
    property var ethYields: []
    readonly property int count: Math.min(days.length, orderYields.length, btcYields.length, ethYields.length)
    readonly property var lineColors: [AppTheme.colors.paletteTeal, AppTheme.colors.paletteOrange, AppTheme.colors.palettePurple]

    objectName: "aiYield30dLineChart"
    implicitHeight: ScreenUtil.w(180)

    function label(ms) {
        return Qt.formatDate(new Date(ms), "MMM d")
    }

    Row {
        id: legend
        spacing: ScreenUtil.w(12)
        Repeater {
            model: ["VeVoz", "BTC", "ETH"]
            Row {
                required property string modelData
                required property int index
                spacing: ScreenUtil.w(4)
                Rectangle { width: ScreenUtil.w(10); height: 2; color: root.lineColors[index]; anchors.verticalCenter: parent.verticalCenter }
                AiLabelText { text: modelData; look: "secondary"; size: 10 }
            }
        }
    }

    Canvas {
        id: canvas
        objectName: "aiYieldCanvas"
        anchors.top: legend.bottom
        anchors.topMargin: ScreenUtil.w(6)
        anchors.bottom: axis.top
        width: parent.width
        visible: root.count > 0
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const n = root.count
            if (n === 0)
                return
            const series = [root.orderYields, root.btcYields, root.ethYields]
            let lo = 0, hi = 0
            for (const s of series)
                for (let i = 0; i < n; ++i) { lo = Math.min(lo, s[i]); hi = Math.max(hi, s[i]) }
            if (hi === lo) hi = lo + 1
            const x = i => n === 1 ? width / 2 : i * width / (n - 1)
            const y = v => height - 2 - (v - lo) / (hi - lo) * (height - 4)
            ctx.strokeStyle = AppTheme.colors.dividerColor
            ctx.lineWidth = 1
            ctx.beginPath(); ctx.moveTo(0, y(0)); ctx.lineTo(width, y(0)); ctx.stroke()
            for (let k = 0; k < 3; ++k) {
                ctx.strokeStyle = root.lineColors[k]
                ctx.lineWidth = 1.5
                ctx.beginPath()
                for (let i = 0; i < n; ++i) {
                    if (i === 0) ctx.moveTo(x(i), y(series[k][i])); else ctx.lineTo(x(i), y(series[k][i]))
                }
                ctx.stroke()
            }
        }
    }
    Connections {
        target: root
        function onCountChanged() { canvas.requestPaint() }
        function onOrderYieldsChanged() { canvas.requestPaint() }
        function onBtcYieldsChanged() { canvas.requestPaint() }
        function onEthYieldsChanged() { canvas.requestPaint() }
    }
    Item {
        id: axis
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenUtil.w(16)
        visible: root.count > 0
        AiLabelText { anchors.left: parent.left; text: root.count > 0 ? root.label(root.days[0]) : ""; look: "secondary"; size: 10 }
        AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: root.count > 2 ? root.label(root.days[Math.floor((root.count - 1) / 2)]) : ""; look: "secondary"; size: 10 }
        AiLabelText { anchors.right: parent.right; text: root.count > 1 ? root.label(root.days[root.count - 1]) : ""; look: "secondary"; size: 10 }
    }
    EmptyDataWidget {
        objectName: "aiYieldEmpty"
        anchors.centerIn: parent
        visible: root.count === 0
        topSpace: 0
        bottomSpace: 0
    }
}
