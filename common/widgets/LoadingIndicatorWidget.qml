import QtQuick
import Qt.labs.lottieqt
import App

// The app's loading indicator: the looping loading animation filling a square of the given size,
// drawn in the dark theme's or the light theme's colours.
Item {
    id: root

    property real size: 60

    objectName: "loadingIndicatorWidget"
    implicitWidth: root.size
    implicitHeight: root.size

    LottieAnimation {
        id: animation
        objectName: "loadingIndicatorAnimation"
        anchors.centerIn: parent
        source: AppTheme.isDarkMode ? "qrc:/assets/jz.json" : "qrc:/assets/light_jz.json"
        loops: LottieAnimation.Infinite
        autoPlay: true
        // Stretched to the square whatever the animation's own size.
        scale: Math.min(root.width, root.height) / 60
        width: 60
        height: 60
        onVisibleChanged: visible ? animation.play() : animation.pause()
    }
}
