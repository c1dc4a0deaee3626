import QtQuick
import App
import App.features.home

// The banner carousel of the "HOME_BANNER_NEW" slot: a page every 5 s (sliding for 800 ms), round
// and round, held while touched, swiped by hand with a snap; bars at the box's lower right. A tap
// opens the banner's link; a drag only pages.
Item {
    id: root

    property HomeController home: null
    readonly property var banners: root.home ? root.home.banners.homeTopBannerList : []
    property int current: 0
    property bool touching: false
    // Slides only while Home is on screen: not under a pushed page, another tab or the background.
    readonly property bool onScreen: PageVisibility.shown
    readonly property real boxHeight: Math.max(0, root.width - 32) * 66 / 343

    objectName: "ravuCarousel"
    visible: root.banners.length > 0
    implicitHeight: visible ? root.boxHeight : 0

    // The first banner's view is reported once per list that fills, then each page change. The
    // banner in view stays across a new list while the list still reaches it.
    property bool loggedFirstView: false
    onBannersChanged: {
        if (root.banners.length > 0 && root.current >= root.banners.length)
            root.current = root.current % root.banners.length
        if (root.banners.length === 0) {
            root.loggedFirstView = false
        } else if (!root.loggedFirstView) {
            root.loggedFirstView = true
            Qt.callLater(() => { if (root.visible && root.home) root.home.banners.logBannerView(0) })
        }
    }
    onCurrentChanged: {
        if (strip.currentIndex !== root.current && root.current < strip.count)
            strip.currentIndex = root.current
        if (root.home && root.banners.length > 0)
            root.home.banners.logBannerView(root.current)
    }

    ClockTimer {
        id: autoPlay
        objectName: "ravuCarouselTimer"
        interval: 5000
        repeat: true
        running: root.onScreen && root.banners.length > 1 && !root.touching && !strip.dragging && !strip.flicking
        onTriggered: {
            advance.from = strip.offset
            advance.to = strip.offset - 1
            advance.restart()
        }
    }

    PathView {
        id: strip
        objectName: "ravuCarouselStrip"
        x: 16
        width: Math.max(0, root.width - 32)
        height: root.boxHeight
        clip: true
        model: root.banners
        interactive: root.banners.length > 1
        snapMode: PathView.SnapOneItem
        highlightRangeMode: PathView.StrictlyEnforceRange
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightMoveDuration: 800
        // One page per banner along a line count pages long, the one in view centred: after the last
        // comes the first.
        path: Path {
            startX: strip.width / 2 - Math.max(1, strip.count) * strip.width / 2
            startY: strip.height / 2
            PathLine {
                x: strip.width / 2 + Math.max(1, strip.count) * strip.width / 2
                y: strip.height / 2
            }
        }
        onCurrentIndexChanged: if (strip.count > 0 && root.current !== strip.currentIndex) root.current = strip.currentIndex
        onDraggingChanged: if (strip.dragging) advance.stop()
        Component.onCompleted: if (root.current < strip.count) strip.currentIndex = root.current

        NumberAnimation {
            id: advance
            target: strip
            property: "offset"
            duration: 800
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.4, 0.0, 0.2, 1.0, 1.0, 1.0]
        }

        delegate: Item {
            id: page
            required property var modelData
            required property int index
            objectName: "carouselPage" + index
            width: strip.width
            height: strip.height
            // The theme's own picture, never the other one's; the shared placeholder while it loads,
            // when it fails and for an address that is not a picture's.
            NetImageWidget {
                objectName: "carouselPicture"
                anchors.fill: parent
                radius: 8
                url: AppTheme.isDarkMode ? (page.modelData.blackPic || "") : (page.modelData.pic || "")
            }
            // The strip takes a drag over from this area (it is cancelled then), so only a tap opens.
            MouseArea {
                anchors.fill: parent
                onPressed: root.touching = true
                onReleased: root.touching = false
                onCanceled: root.touching = false
                onClicked: if (!strip.moving && root.home) root.home.banners.openBanner(page.index)
            }
        }
    }

    Row {
        objectName: "ravuCarouselIndicator"
        anchors.right: parent.right
        anchors.rightMargin: 30
        anchors.bottom: strip.bottom
        anchors.bottomMargin: 10
        spacing: 4
        Repeater {
            model: root.banners.length
            Rectangle {
                required property int index
                objectName: "ravuCarouselBar" + index
                width: 8
                height: 2
                radius: 1
                color: index === root.current ? "#A0A3A7" : "#D9D9D9"
            }
        }
    }
}
