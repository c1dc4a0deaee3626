import QtQuick
import Qt.labs.lottieqt
import App

// Fireworks over the whole screen behind the win dialog: our own animation at 20 frames a second,
// played once, shown 50 ms after the dialog, taking no touches. Nothing when it fails to load.
Item {
    id: root
    objectName: "ecRewardFireworks"
    property url composition: "qrc:/assets/json/fireworks.json"
    property int delay: 50
    property bool shown: false
    anchors.fill: parent
    enabled: false

    Timer {
        interval: root.delay
        running: true
        onTriggered: root.shown = true
    }

    LottieAnimation {
        id: animation
        objectName: "ecRewardFireworksAnimation"
        visible: root.shown && status === LottieAnimation.Ready
        anchors.centerIn: parent
        width: 375
        height: 812
        scale: Math.max(root.width / 375, root.height / 812)
        source: root.composition
        frameRate: 20
        // Scaled up to cover the screen: plain sampling is enough for sparks.
        smooth: false
        loops: 1
        autoPlay: false
        readonly property bool shouldPlay: root.shown && status === LottieAnimation.Ready
        onShouldPlayChanged: if (shouldPlay) animation.gotoAndPlay(0)
    }
}
