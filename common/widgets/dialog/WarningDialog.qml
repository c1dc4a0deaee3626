import QtQuick
import QtQuick.Window
import App

// A notice with a warning picture, a title, a message and one full-width button that closes it.
Rectangle {
    id: root

    property string message
    property string buttonText
    property string title

    objectName: "warningDialog"
    width: (Window.width > 0 ? Window.width : ScreenUtil.screenWidth) - 32
    height: column.implicitHeight + actionRow.height
    radius: 8
    color: AppTheme.colors.pageSecondary

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(32)
        width: parent.width - 2 * ScreenUtil.w(16)
        bottomPadding: ScreenUtil.w(8) + ScreenUtil.w(32)
        Image {
            objectName: "warningDialogPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(80)
            height: ScreenUtil.w(80)
            source: "qrc:/assets/ravu_images/deposit/warning.png"
            fillMode: Image.PreserveAspectFit
        }
        Item { width: 1; height: ScreenUtil.w(16) }
        TokenText {
            objectName: "warningDialogTitle"
            width: parent.width
            wrapMode: Text.Wrap
            token: "medium16textPrimary"
            text: root.title
        }
        Item { width: 1; height: ScreenUtil.w(8) }
        TokenText {
            objectName: "warningDialogMessage"
            width: parent.width
            wrapMode: Text.Wrap
            token: "regular14textSecondary"
            text: root.message
        }
    }
    Item {
        id: actionRow
        anchors.bottom: parent.bottom
        width: parent.width
        height: button.height + 32
        XTextButton {
            id: button
            objectName: "warningDialogButton"
            x: 16
            y: 16
            width: parent.width - 32 - 8
            height: Math.max(ScreenUtil.w(40), implicitHeight)
            radius: 100
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeDialog()
            TokenText { token: "medium14textOnBtn"; text: root.buttonText }
        }
    }
}
