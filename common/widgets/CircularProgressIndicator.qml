import QtQuick
import App

// A spinning arc for something that is getting ready (a clip initialising). It turns only while
// shown, so a hidden indicator draws no frames.
Item {
    id: root
    objectName: "circularProgressIndicator"

    property real size: 36
    property real lineWidth: 4
    property color color: AppTheme.colors.brand

    implicitWidth: root.size
    implicitHeight: root.size

    Canvas {
        id: arc
        anchors.centerIn: parent
        width: root.size
        height: root.size
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = root.lineWidth
            ctx.lineCap = "round"
            ctx.strokeStyle = root.color
            ctx.beginPath()
            const r = (width - root.lineWidth) / 2
            ctx.arc(width / 2, height / 2, r, 0, 1.5 * Math.PI)
            ctx.stroke()
        }
        Connections {
            target: root
            function onColorChanged() { arc.requestPaint() }
            function onLineWidthChanged() { arc.requestPaint() }
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1333
            loops: Animation.Infinite
            running: root.visible && root.opacity > 0
        }
    }
}
