import QtQuick
import App
import App.features.trade

// The flash-sale banner of the AI-bot pages: keeps the activities fresh (polling every 5 s and at
// each coming session's start) and hides itself when there are none. It polls and counts down only
// while its page is shown and its host says it is in view (a sub-page kept alive beside the shown one).
Item {
    id: root

    property string bannerType: "vevoz"
    property bool inView: true
    readonly property SeckillBannerWidgetState bannerState: banner

    signal tapped(var activity)

    objectName: "seckillBannerWidget"
    width: parent ? parent.width : 0
    height: swiper.height

    readonly property bool onScreen: PageVisibility.shown && root.inView

    SeckillBannerWidgetState { id: banner; onScreen: root.onScreen }

    SeckillBannerSwiper {
        id: swiper
        width: root.width
        activities: banner.activities
        bannerType: root.bannerType
        bannerHeight: 120
        running: root.onScreen
        onTapped: (activity) => root.tapped(activity)
        onRefresh: banner.refreshAfterCountdown()
    }
}
