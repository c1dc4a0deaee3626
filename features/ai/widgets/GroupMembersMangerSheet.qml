import QtQuick
import App
import App.features.ai

// The management sheet of one member: the administrator right (owner) and removal (owner, and
// administrators for ordinary members), over a dimmed page; a tap outside closes it.
Item {
    id: root

    property GroupMembersMangerSheetController controller

    function open() { root.visible = true }
    function close() { root.visible = false }

    objectName: "groupMembersMangerSheet"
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
        height: body.implicitHeight + 16
        radius: ScreenUtil.r(16)
        color: AppTheme.colors.bgCommonPrimary
        MouseArea { anchors.fill: parent }
        Column {
            id: body
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.h(12)
            Item {
                width: parent.width
                height: ScreenUtil.h(20)
                Rectangle {
                    anchors.centerIn: parent
                    width: ScreenUtil.w(36); height: ScreenUtil.h(4); radius: height / 2
                    color: AppTheme.colors.dividerPrimary
                }
            }
            Rectangle {
                objectName: "memberRoleButton"
                visible: root.controller && root.controller.showRoleButton
                width: parent.width
                height: 48
                radius: ScreenUtil.r(8)
                color: AppTheme.colors.bgCommonSecondary
                StyledText {
                    anchors.centerIn: parent
                    text: root.controller ? root.controller.roleButtonText : ""
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(15)
                    color: AppTheme.colors.textPrimary
                }
                CustomInkWell { anchors.fill: parent; onTap: root.controller.toggleRole() }
            }
            Rectangle {
                objectName: "memberRemoveButton"
                visible: root.controller && root.controller.showRemoveButton
                width: parent.width
                height: 48
                radius: ScreenUtil.r(8)
                color: Qt.rgba(AppTheme.colors.negative.r, AppTheme.colors.negative.g, AppTheme.colors.negative.b, 0.1)
                StyledText {
                    anchors.centerIn: parent
                    text: Lt.text("im_text_13")
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(15)
                    color: AppTheme.colors.negative
                }
                CustomInkWell { anchors.fill: parent; onTap: root.controller.remove() }
            }
        }
    }
}
