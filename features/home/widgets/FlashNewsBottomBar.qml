import QtQuick
import App
import App.features.home

// The bar over the bottom of the home list while the flash news lie below the visible area: a
// tap scrolls down to them.
Rectangle {
    id: root

    property HomeController home: null
    signal tapped()

    objectName: "flashNewsBottomBar"
    visible: !!root.home && root.home.flashNewsEnabled && root.home.showFlashNewsBottomBar
    height: ScreenUtil.h(44)
    color: AppTheme.colors.bg0

    Rectangle {
        anchors.bottom: parent.top
        width: parent.width
        height: 4
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, AppTheme.isDarkMode ? 0.3 : 0.06) }
        }
    }

    StyledText {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        text: Lt.text("flash_news_title")
        weight: "medium"
        pixelSize: ScreenUtil.sp(14)
        color: AppTheme.colors.textPrimary
    }
    ThemedImage {
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenUtil.w(20); height: width
        source: "assets/image/svg/icon_home_information_up.svg"
        tint: AppTheme.colors.textPrimary
    }
    MouseArea {
        objectName: "flashNewsBottomBarTap"
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
