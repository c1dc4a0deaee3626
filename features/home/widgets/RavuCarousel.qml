import QtQuick
import App
import App.features.home

// The banner carousel of the "HOME_BANNER_NEW" slot: a page every 5 s (sliding for 800 ms), round
// and round, held while touched; dots under it. A tap opens the banner's link.
Item {
    id: root

    property HomeController home: null
    readonly property var banners: root.home ? root.home.homeTopBannerList : []
    property int current: 0
    property bool touching: false
    // Slides only while Home is on screen: not under a pushed page, another tab or the background.
    readonly property bool onScreen: PageVisibility.shown

    objectName: "ravuCarousel"
    visible: root.banners.length > 0
    implicitHeight: visible ? ScreenUtil.h(110) + ScreenUtil.h(24) : 0

    // The first banner's view is reported once per list that fills, then each page change.
    property bool loggedFirstView: false
    onBannersChanged: {
        current = 0
        if (root.banners.length === 0) {
            root.loggedFirstView = false
        } else if (!root.loggedFirstView) {
            root.loggedFirstView = true
            Qt.callLater(() => { if (root.visible && root.home) root.home.logBannerView(0) })
        }
    }
    onCurrentChanged: if (root.home && root.banners.length > 0) root.home.logBannerView(root.current)

    ClockTimer {
        objectName: "ravuCarouselTimer"
        interval: 5000
        repeat: true
        running: root.onScreen && root.banners.length > 1 && !root.touching
        onTriggered: root.current = (root.current + 1) % root.banners.length
    }

    Item {
        id: frame
        x: 16
        y: ScreenUtil.h(8)
        width: parent.width - 32
        height: ScreenUtil.h(110)
        clip: true

        Row {
            id: strip
            x: -root.current * frame.width
            Behavior on x { NumberAnimation { duration: 800; easing.type: Easing.InOutCubic } }
            Repeater {
                model: root.banners
                Item {
                    id: page
                    required property var modelData
                    required property int index
                    objectName: "carouselPage" + index
                    width: frame.width
                    height: frame.height
                    NetWorkImage {
                        anchors.fill: parent
                        radius: ScreenUtil.r(8)
                        // The theme's own picture, never the other one's.
                        url: AppTheme.isDarkMode ? (page.modelData.blackPic || "") : (page.modelData.pic || "")
                        placeholder: Component { Rectangle { radius: ScreenUtil.r(8); color: AppTheme.colors.bg2 } }
                    }
                }
            }
        }
        MouseArea {
            anchors.fill: parent
            onPressed: root.touching = true
            onReleased: root.touching = false
            onCanceled: root.touching = false
            onClicked: root.home.openBanner(root.current)
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: frame.bottom
        anchors.topMargin: ScreenUtil.h(8)
        spacing: 4
        Repeater {
            model: root.banners.length
            Rectangle {
                required property int index
                width: index === root.current ? 12 : 4
                height: 4
                radius: 2
                color: index === root.current ? AppTheme.colors.textPrimary : AppTheme.colors.bg3
            }
        }
    }
}
