import QtQuick
import App
import App.features.ai

// The unmute sheet, a bottom sheet of its own: 24 down, one "Remove" button that lifts the
// member's mute, 16 below it. The row's tap registered its controller (which reloads the list
// that opened it); it goes with the sheet.
BasePage {
    id: root

    readonly property var sheetCtl: root.safeController

    // Set by the bottom-sheet opener.
    property bool enableDrag: true
    property bool isScrollControlled: true

    objectName: "metedMembersMangerSheet"
    controllerType: "MetedMembersMangerSheetController"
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
        objectName: "unmuteSheetPanel"
        width: parent.width
        height: 24 + 48 + 16 + ScreenUtil.bottomSafeInset
        radius: ScreenUtil.r(16)
        // The popup colour: the page colour would leave the sheet without an edge on a dark page.
        color: AppTheme.colors.bgPopup
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        Rectangle {
            objectName: "unmuteButton"
            x: ScreenUtil.w(16)
            y: 24
            width: parent.width - ScreenUtil.w(32)
            height: 48
            radius: ScreenUtil.r(8)
            color: AppTheme.colors.bgCommonSecondary
            opacity: sheetCtl && sheetCtl.busy ? 0.6 : 1
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("im_text_16")
                weight: "medium"
                pixelSize: ScreenUtil.sp(15)
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell { anchors.fill: parent; onTap: if (sheetCtl) sheetCtl.unmute() }
        }
    }
}
