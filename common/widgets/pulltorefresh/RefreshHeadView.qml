import QtQuick
import Qt.labs.lottieqt
import App

// The app-wide refresh header: the looping refresh animation in a 40 × 40 box, 20 above and 10 below.
// The animation plays only while the header is shown and running (pulled or refreshing).
Item {
    id: root

    property bool running: true

    objectName: "refreshHeadView"
    implicitWidth: ScreenUtil.w(40)
    implicitHeight: ScreenUtil.h(20) + ScreenUtil.w(40) + ScreenUtil.h(10)

    Item {
        id: box
        objectName: "refreshHeadAnimation"
        anchors.horizontalCenter: parent.horizontalCenter
        // The 20 above, the box and the 10 below are centred together in the header.
        y: (root.height - root.implicitHeight) / 2 + ScreenUtil.h(20)
        width: ScreenUtil.w(40)
        height: ScreenUtil.w(40)

        LottieAnimation {
            id: animation
            anchors.centerIn: parent
            width: 40
            height: 40
            // Stretched to the box.
            scale: box.width / 40
            source: "qrc:/assets/xl.json"
            loops: LottieAnimation.Infinite
            autoPlay: false
            readonly property bool shouldPlay: root.running && root.visible && root.opacity > 0 && root.height > 0
                                               && animation.status === LottieAnimation.Ready
            onShouldPlayChanged: shouldPlay ? animation.play() : animation.pause()
        }
    }
}
