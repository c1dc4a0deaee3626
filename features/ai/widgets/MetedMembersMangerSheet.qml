import QtQuick
import App
import App.features.ai

// The unmute sheet: one "Remove" button that lifts the member's mute; a tap outside closes it.
Item {
    id: root

    property MetedMembersMangerSheetController controller

    function open() { root.visible = true }
    function close() { root.visible = false }

    objectName: "metedMembersMangerSheet"
    anchors.fill: parent
    visible: false
    z: 10

    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        MouseArea { anchors.fill: parent; onClicked: root.close() }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 24 + 48 + 16
        radius: ScreenUtil.r(16)
        color: AppTheme.colors.bgCommonPrimary
        MouseArea { anchors.fill: parent }
        Rectangle {
            objectName: "unmuteButton"
            x: ScreenUtil.w(16)
            y: 24
            width: parent.width - ScreenUtil.w(32)
            height: 48
            radius: ScreenUtil.r(8)
            color: AppTheme.colors.bgCommonSecondary
            opacity: root.controller && root.controller.busy ? 0.6 : 1
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("im_text_16")
                weight: "medium"
                pixelSize: ScreenUtil.sp(15)
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell { anchors.fill: parent; onTap: root.controller.unmute() }
        }
    }
}
