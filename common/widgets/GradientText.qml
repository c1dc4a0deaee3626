import QtQuick
import App

// Text painted with a left-to-right gradient over its own box. With `wrap` and a width it breaks
// between words (inside a word only when the word alone is too wide). Painted once per change;
// nothing runs while it rests.
Item {
    id: root

    property string text
    property var colors: []
    property var stops: [] // positions of the colours; even spacing when not one per colour
    property string weight: "regular"
    property real pixelSize: ScreenUtil.sp(14)
    property bool wrap: false
    property bool centred: false // each line centred in the item's width
    property var lines: [root.text]

    // The canvas takes only a family the font database lists; the app's name is a substitute for one.
    readonly property string paintFamily: {
        const all = Qt.fontFamilies()
        const named = single.font.family
        if (all.indexOf(named) >= 0)
            return named
        return all.find(f => f.replace(/ /g, "") === named) || "sans-serif"
    }

    implicitWidth: root.wrap ? 0 : Math.ceil(whole.advanceWidth)
    implicitHeight: single.implicitHeight * Math.max(1, root.lines.length)

    // One line in the same font: its height and baseline are the canvas's line box.
    StyledText {
        id: single
        text: "Ag"
        weight: root.weight
        pixelSize: root.pixelSize
        visible: false
    }
    TextMetrics {
        id: metrics
        font: single.font
    }
    TextMetrics {
        id: whole
        font: single.font
        text: root.text
    }

    function fits(t) {
        metrics.text = t
        return metrics.advanceWidth <= root.width
    }

    function layOut() {
        if (!root.wrap || root.width <= 0) {
            root.lines = [root.text]
            return
        }
        const out = []
        let line = ""
        for (const word of root.text.split(" ")) {
            const candidate = line.length > 0 ? line + " " + word : word
            if (root.fits(candidate)) {
                line = candidate
                continue
            }
            if (line.length > 0)
                out.push(line)
            line = ""
            for (const ch of word) {
                if (line.length > 0 && !root.fits(line + ch)) {
                    out.push(line)
                    line = ""
                }
                line += ch
            }
        }
        out.push(line)
        root.lines = out
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (root.text.length === 0 || width <= 0)
                return
            let widest = 0
            for (const l of root.lines) {
                metrics.text = l
                widest = Math.max(widest, metrics.advanceWidth)
            }
            const left = root.centred ? Math.max(0, (width - widest) / 2) : 0
            const g = ctx.createLinearGradient(left, 0, left + Math.max(1, widest), 0)
            const n = root.colors.length
            for (let i = 0; i < n; ++i)
                g.addColorStop(root.stops.length === n ? root.stops[i] : n > 1 ? i / (n - 1) : 0, root.colors[i])
            ctx.fillStyle = n > 0 ? g : AppTheme.colors.textPrimary
            const w = single.font.weight >= Font.Bold ? "bold" : single.font.weight >= Font.DemiBold ? "600"
                    : single.font.weight >= Font.Medium ? "500" : "normal"
            // The canvas reads whole pixels only; an unreadable font string falls back to 10px.
            ctx.font = w + " " + Math.round(root.pixelSize) + "px '" + root.paintFamily + "'"
            ctx.textBaseline = "alphabetic"
            for (let i = 0; i < root.lines.length; ++i) {
                metrics.text = root.lines[i]
                const x = root.centred ? Math.max(0, (width - metrics.advanceWidth) / 2) : 0
                ctx.fillText(root.lines[i], x, single.baselineOffset + i * single.implicitHeight)
            }
        }
    }

    onTextChanged: { root.layOut(); canvas.requestPaint() }
    onWidthChanged: { root.layOut(); canvas.requestPaint() }
    onWrapChanged: root.layOut()
    onColorsChanged: canvas.requestPaint()
    onStopsChanged: canvas.requestPaint()
    onPixelSizeChanged: { root.layOut(); canvas.requestPaint() }
    Component.onCompleted: root.layOut()
}
