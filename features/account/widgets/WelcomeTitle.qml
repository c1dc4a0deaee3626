import QtQuick
import App

// "Welcome to Morventa" in one line at the top of the sign-up screens.
StyledText {
    objectName: "welcomeTitle"
    width: parent ? parent.width : implicitWidth
    horizontalAlignment: Text.AlignHCenter
    maximumLineCount: 1
    elide: Text.ElideRight
    weight: "bold"
    pixelSize: ScreenUtil.sp(24)
    color: AppTheme.colors.white78
    text: Lt.text("welcome_to") + " Morventa"
}
