import QtQuick
import Qt.labs.lottieqt
import App

// The app's loading indicator: the looping loading animation filling a square of the given size,
// drawn in the dark theme's or the light theme's colours. It plays only while it is shown and
// running, so a hidden or finished indicator draws no frames.
Item {
    id: root

    property real size: 60
    /// False stops the animation where it is (the owner has nothing loading).
    property bool running: true

    objectName: "loadingIndicatorWidget"
    implicitWidth: root.size
    implicitHeight: root.size

    LottieAnimation {
        id: animation
        objectName: "loadingIndicatorAnimation"
        anchors.centerIn: parent
        source: AppTheme.isDarkMode ? "qrc:/assets/jz.json" : "qrc:/assets/light_jz.json"
        loops: LottieAnimation.Infinite
        autoPlay: false
        // Stretched to the square whatever the animation's own size.
        scale: Math.min(root.width, root.height) / 60
        width: 60
        height: 60
        readonly property bool shouldPlay: root.running && root.visible && root.opacity > 0 && root.width > 0
                                           && animation.status === LottieAnimation.Ready
        onShouldPlayChanged: shouldPlay ? animation.play() : animation.pause()
    }
}
