import QtQuick
import QtQuick.Window
import App

// The success dialog (showSuccessDialog): a close button and the success content. The button runs
// the caller's action only.
Rectangle {
    id: root

    property QtObject dialog: null

    objectName: "successDialog"
    width: (Window.width > 0 ? Window.width : ScreenUtil.screenWidth) - 2 * ScreenUtil.w(24)
    height: column.implicitHeight
    radius: ScreenUtil.w(16)
    color: AppTheme.colors.pageSecondary
    scale: 0
    Component.onCompleted: root.scale = 1
    // Grows from nothing over 300 ms, linear into an ease-out.
    Behavior on scale {
        NumberAnimation {
            duration: 300
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.35, 0.91, 0.33, 0.97, 1.0, 1.0]
        }
    }

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: ScreenUtil.h(24) + ScreenUtil.w(32)
            CustomInkWell {
                objectName: "successDialogClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.bottom: parent.bottom
                width: ScreenUtil.w(32)
                height: ScreenUtil.w(32)
                onTap: if (root.dialog) root.dialog.close()
                ExImage { anchors.centerIn: parent; name: "icon_check_new_dialog_close" }
            }
        }
        // The content is at most 80 % of the screen high; a longer one scrolls.
        Flickable {
            objectName: "successDialogScroll"
            x: ScreenUtil.w(16)
            width: parent.width - 2 * ScreenUtil.w(16)
            height: Math.min(successContent.implicitHeight,
                             0.8 * (root.Window.height > 0 ? root.Window.height : ScreenUtil.screenHeight))
            contentHeight: successContent.implicitHeight
            interactive: contentHeight > height
            clip: true
            SuccessDialogContent {
                id: successContent
                width: parent.width
                title: root.dialog ? root.dialog.title : ""
                styledMessage: root.dialog ? root.dialog.styledMessage() : ""
                buttonText: root.dialog ? root.dialog.buttonText : ""
                onPressed: if (root.dialog) root.dialog.press()
            }
        }
        Item { width: 1; height: ScreenUtil.w(16) }
    }
}
