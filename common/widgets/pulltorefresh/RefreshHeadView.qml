import QtQuick
import App

// The app-wide refresh header: a looping refresh animation in a 40 × 40 box, 20 above and 10 below.
Item {
    id: root

    objectName: "refreshHeadView"
    implicitWidth: ScreenUtil.w(40)
    implicitHeight: ScreenUtil.h(20) + ScreenUtil.w(40) + ScreenUtil.h(10)

    Item {
        id: spinner
        objectName: "refreshHeadAnimation"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(0, (root.height - height) / 2)
        width: ScreenUtil.w(40)
        height: ScreenUtil.w(40)

        Repeater {
            model: 8
            Rectangle {
                required property int index
                readonly property real angle: index * Math.PI / 4
                width: spinner.width / 8
                height: width
                radius: width / 2
                x: spinner.width / 2 + Math.cos(angle) * spinner.width * 0.35 - width / 2
                y: spinner.height / 2 + Math.sin(angle) * spinner.height * 0.35 - height / 2
                color: AppThemeData.colors.textPrimary
                opacity: 0.2 + 0.8 * index / 7
            }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: root.visible
        }
    }
}
