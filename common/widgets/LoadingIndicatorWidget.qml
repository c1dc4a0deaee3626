import QtQuick
import App

// The app's loading indicator: a brand-coloured arc turning on its track.
Item {
    id: root

    property real size: 60

    objectName: "loadingIndicatorWidget"
    implicitWidth: root.size
    implicitHeight: root.size

    CountdownTimerCircularPainter {
        id: arc
        anchors.centerIn: parent
        width: root.size * 0.7
        height: root.size * 0.7
        animation: 0.28
        backgroundColor: "transparent"
        trackColor: AppThemeData.colors.brandBg
        progressColor: AppThemeData.colors.brand
        strokeWidth: Math.max(2, root.size / 15)
        inset: 0

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
