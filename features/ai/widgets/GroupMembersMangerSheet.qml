import QtQuick
import App
import App.features.ai

// The management sheet of one member, a bottom sheet of its own: the administrator right (owner)
// and removal (owner, and administrators for ordinary members). The row's tap registered its
// controller; it goes with the sheet.
BasePage {
    id: root

    readonly property var sheetCtl: root.safeController

    // Set by the bottom-sheet opener.
    property bool enableDrag: true
    property bool isScrollControlled: true

    objectName: "groupMembersMangerSheet"
    controllerType: "GroupMembersMangerSheetController"
    createController: false
    deleteOnClose: true
    bodyOnly: true
    backgroundColor: "transparent"
    width: ScreenUtil.screenWidth
    height: panel.height

    Connections {
        target: root.sheetCtl
        function onCloseRequested() { Router.closeBottomSheet() }
    }

    Rectangle {
        id: panel
        objectName: "memberSheetPanel"
        width: parent.width
        height: body.implicitHeight + 16 + ScreenUtil.bottomSafeInset
        radius: ScreenUtil.r(16)
        // The popup colour: the page colour would leave the sheet without an edge on a dark page.
        color: AppTheme.colors.bgPopup
        // Square bottom corners: only the top ones are rounded.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        Column {
            id: body
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.h(12)
            Item {
                width: parent.width
                height: ScreenUtil.h(20)
                Rectangle {
                    objectName: "memberSheetHandle"
                    anchors.centerIn: parent
                    width: ScreenUtil.w(36); height: ScreenUtil.h(4); radius: height / 2
                    color: AppTheme.colors.dividerPrimary
                }
            }
            Rectangle {
                objectName: "memberRoleButton"
                visible: !!sheetCtl && sheetCtl.showRoleButton
                width: parent.width
                height: 48
                radius: ScreenUtil.r(8)
                color: AppTheme.colors.bgCommonSecondary
                StyledText {
                    anchors.centerIn: parent
                    text: sheetCtl ? sheetCtl.roleButtonText : ""
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(15)
                    color: AppTheme.colors.textPrimary
                }
                CustomInkWell { anchors.fill: parent; onTap: if (sheetCtl) sheetCtl.toggleRole() }
            }
            Rectangle {
                objectName: "memberRemoveButton"
                visible: !!sheetCtl && sheetCtl.showRemoveButton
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
                CustomInkWell { anchors.fill: parent; onTap: if (sheetCtl) sheetCtl.remove() }
            }
        }
    }
}
