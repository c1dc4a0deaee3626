import QtQuick
import App

// The confirm element of the account-closing risk dialog: "Delete account" on red.
Rectangle {
    objectName: "closeAccountConfirm"
    radius: ScreenUtil.r(20)
    color: AppTheme.colors.paletteRed

    StyledText {
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        maximumLineCount: 1
        text: Lt.text("close_account")
        weight: "semiBold"
        pixelSize: 16
        color: AppTheme.colors.textIconStaticPrimaryWhite
    }
}
