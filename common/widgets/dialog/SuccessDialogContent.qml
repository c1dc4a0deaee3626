import QtQuick
import QtQuick.Window
import App

// The success dialog's body: picture, title, message with the USDT amounts highlighted, button.
Column {
    id: root

    property string title
    property string styledMessage
    property string buttonText
    signal pressed()

    objectName: "successDialogContent"
    spacing: 0

    ExImage {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "icon_check_new_activity"
    }
    Item { width: 1; height: ScreenUtil.h(24) }
    TokenText {
        objectName: "successDialogTitle"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        token: "bold14textPrimary"
        text: root.title
    }
    Item { width: 1; height: ScreenUtil.h(16) }
    TokenText {
        objectName: "successDialogMessage"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.StyledText
        token: "bold14textPrimary"
        text: SafeMarkup.styled(root.styledMessage)
    }
    Item { width: 1; height: ScreenUtil.h(24) }
    XTextButton {
        objectName: "successDialogButton"
        width: root.width
        height: ScreenUtil.w(40)
        radius: ScreenUtil.w(30)
        backgroundColor: AppTheme.colors.textPrimary
        onPressed: root.pressed()
        TokenText {
            token: "bold14textPrimary"
            color: AppTheme.colors.whiteBlack
            text: root.buttonText
        }
    }
}
