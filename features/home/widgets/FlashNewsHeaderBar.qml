import QtQuick
import App
import App.features.home

// The flash-news title pinned under the app bar once the timeline reaches it: the title, the day
// being read and the refresh button. Shown only while the switch is on and the page pins it.
Rectangle {
    id: root

    property HomeController home: null

    objectName: "flashNewsHeaderBar"
    visible: !!root.home && root.home.flashNewsEnabled && root.home.flashNewsHeaderPinned
    height: ScreenUtil.h(52)
    color: AppTheme.colors.bg0

    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, AppTheme.isDarkMode ? 0.3 : 0.06) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Column {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        StyledText {
            text: Lt.text("flash_news_title")
            weight: "semiBold"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        StyledText {
            objectName: "flashNewsHeaderDate"
            visible: !!root.home && root.home.currentFlashNewsDate !== ""
            text: root.home ? root.home.currentFlashNewsDate : ""
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
    }

    FlashNewsHeaderBarRefreshButton {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        controller: root.home
        onTap: root.home.refreshFlashNewsAndScrollToTop()
    }
}
