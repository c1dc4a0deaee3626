import QtQuick
import App

// The toast in the overlay layer: centred in it between the side margins, sliding in from one toast
// height above its place. Only its icon takes taps, so a button beneath stays usable. Its life
// (entrance, display, exit) is timed by SnackBarState.
Item {
    id: root

    property int toastId: 0
    property string message
    property string iconPath
    property string title
    property color backgroundColor: "#FF3D3D3D"

    readonly property bool current: SnackBarState.toastId === root.toastId
    readonly property string phase: root.current ? SnackBarState.phase : "hidden"
    property real slide: -1

    objectName: "topSnackBar"

    states: [
        State {
            name: "in"
            when: root.phase === "entering" || root.phase === "shown"
            PropertyChanges { root.slide: 0 }
        }
    ]
    transitions: [
        Transition {
            to: "in"
            NumberAnimation {
                property: "slide"
                duration: SnackBarState.entranceDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
            }
        },
        Transition {
            from: "in"
            NumberAnimation {
                property: "slide"
                duration: SnackBarState.exitDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.35, 0.91, 0.33, 0.97, 1.0, 1.0]
            }
        }
    ]

    BasicSnackBar {
        id: box
        objectName: "topSnackBarContent"
        maxWidth: Math.max(0, root.width - 2 * SnackBarState.sideMargin)
        width: Math.min(implicitWidth, maxWidth)
        x: (root.width - width) / 2
        y: (root.height - height) / 2 + root.slide * height
        iconPath: root.iconPath
        message: root.message
        title: root.title
        backgroundColor: root.backgroundColor
        onTap: SnackBarState.tapIcon(root.toastId)
    }
}
