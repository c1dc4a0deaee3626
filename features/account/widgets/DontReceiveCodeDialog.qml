import QtQuick
import App
import App.features.account

// "Didn't receive a verification code?": the help text in a one-button dialog, 85 % of the width
// and between 20 % and 85 % of the height of the page it covers.
Rectangle {
    id: dialog
    visible: false
    color: "#80000000"
    MouseArea { anchors.fill: parent }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 0.85
        height: Math.min(parent.height * 0.85, Math.max(parent.height * 0.2, helpColumn.implicitHeight + 40))
        radius: 12
        color: AppTheme.colors.pageSecondary
        Column {
            id: helpColumn
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 16
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("dialog_title_dont_receive_verification_code")
                weight: "bold"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
            DontReceiveDynamicCode { width: parent.width }
            AuthButton {
                objectName: "dontReceiveConfirm"
                text: Lt.text("sure")
                onPressed: dialog.visible = false
            }
        }
    }
}
