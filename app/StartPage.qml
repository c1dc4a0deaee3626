import QtQuick
import App

// The first page while the app has no splash page: the app's mark and name, and the network line
// the start-up picked.
Rectangle {
    id: page
    objectName: "startPage"

    property string routeName

    color: AppTheme.colors.pagePrimary

    Column {
        anchors.centerIn: parent
        spacing: ScreenUtil.h(12)

        ExImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "icon_splash"
        }

        StyledText {
            objectName: "startTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Ravu"
            weight: "bold"
            pixelSize: ScreenUtil.sp(28)
            color: AppTheme.colors.textPrimary
        }

        StyledText {
            objectName: "startLine"
            anchors.horizontalCenter: parent.horizontalCenter
            text: StartPageState.lineName.length > 0
                  ? StartPageState.lineName + " · " + StartPageState.baseUrl
                  : StartPageState.baseUrl
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }

        StyledText {
            objectName: "startUser"
            anchors.horizontalCenter: parent.horizontalCenter
            text: StartPageState.signedIn ? "Signed in" : "Guest"
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
    }
}
