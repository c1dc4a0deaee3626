import QtQuick
import App

// A small line chart of a product's recent returns: points spread evenly across the width, scaled
// between their lowest and highest value. No points draw nothing.
Canvas {
    id: root

    property var points: []
    property color lineColor: "#00BDDE"

    objectName: "aiLineChartThumb"
    implicitWidth: ScreenUtil.w(80)
    implicitHeight: ScreenUtil.h(32)
    onPointsChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const n = root.points ? root.points.length : 0
        if (n < 2)
            return
        let lo = root.points[0], hi = root.points[0]
        for (let i = 1; i < n; ++i) {
            lo = Math.min(lo, root.points[i])
            hi = Math.max(hi, root.points[i])
        }
        const span = hi - lo
        const pad = 2
        ctx.lineWidth = 1.5
        ctx.strokeStyle = root.lineColor
        ctx.lineJoin = "round"
        ctx.beginPath()
        for (let j = 0; j < n; ++j) {
            const x = pad + (width - 2 * pad) * j / (n - 1)
            const y = span > 0 ? pad + (height - 2 * pad) * (1 - (root.points[j] - lo) / span) : height / 2
            if (j === 0)
                ctx.moveTo(x, y)
            else
                ctx.lineTo(x, y)
        }
        ctx.stroke()
    }
}
