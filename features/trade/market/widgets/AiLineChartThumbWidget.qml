import QtQuick
import App

// A small line chart of a product's recent returns: points spread evenly across the width, scaled
// between their lowest and highest value, slightly curved, with round ends. No points draw nothing;
// a new list of points eases in from the last one over 150 ms.
Canvas {
    id: root

    property var points: []
    property color color: "#00BDDE"

    property var _from: []
    property real _progress: 1

    // No size of its own: the caller's box (80 by 32 on the product cards) decides.
    objectName: "aiLineChartThumb"
    onPointsChanged: {
        shift.stop()
        _progress = 0
        shift.start()
    }
    on_ProgressChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    NumberAnimation {
        id: shift
        target: root
        property: "_progress"
        from: 0
        to: 1
        duration: 150
        easing.type: Easing.Linear
        onFinished: root._from = root.points ? root.points.slice() : []
    }

    function _shown() {
        const to = root.points || []
        const from = root._from || []
        if (root._progress >= 1 || from.length !== to.length)
            return to
        return to.map((v, i) => from[i] + (v - from[i]) * root._progress)
    }

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const pts = _shown()
        const n = pts.length
        if (n < 2)
            return
        let lo = pts[0], hi = pts[0]
        for (let i = 1; i < n; ++i) {
            lo = Math.min(lo, pts[i])
            hi = Math.max(hi, pts[i])
        }
        const span = hi - lo
        const xy = pts.map((v, j) => [width * j / (n - 1), span > 0 ? height * (1 - (v - lo) / span) : height / 2])
        ctx.lineWidth = 1.5
        ctx.strokeStyle = root.color
        ctx.lineCap = "round"
        ctx.lineJoin = "round"
        ctx.beginPath()
        ctx.moveTo(xy[0][0], xy[0][1])
        // Each segment bends by a tenth of its neighbours' span.
        const smoothness = 0.1
        let tx = 0, ty = 0
        for (let k = 1; k < n; ++k) {
            const prev = xy[k - 1], cur = xy[k], next = xy[Math.min(k + 1, n - 1)]
            const c1x = prev[0] + tx, c1y = prev[1] + ty
            tx = (next[0] - prev[0]) / 2 * smoothness
            ty = (next[1] - prev[1]) / 2 * smoothness
            ctx.bezierCurveTo(c1x, c1y, cur[0] - tx, cur[1] - ty, cur[0], cur[1])
        }
        ctx.stroke()
    }
}
