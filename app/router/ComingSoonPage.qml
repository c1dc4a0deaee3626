import QtQuick
import App

// The page of a route whose screen is not built yet: the route's title and a short note.
Rectangle {
    id: page
    objectName: "comingSoonPage"

    property string routeName
    property string title

    color: AppThemeData.colors.pagePrimary

    Column {
        anchors.centerIn: parent
        width: parent.width - ScreenUtil.w(64)
        spacing: ScreenUtil.h(12)

        StyledText {
            objectName: "comingSoonTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.title
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(18)
            color: AppThemeData.colors.textPrimary
        }

        StyledText {
            objectName: "comingSoonNote"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: "Coming soon"
            pixelSize: ScreenUtil.sp(14)
            color: AppThemeData.colors.textSecondary
        }
    }
}
