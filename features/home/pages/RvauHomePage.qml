import QtQuick
import App
import App.features.home
import App.features.share

// The home tab: the app bar over one long list of home sections, pull to refresh, and the skeleton
// until the first shortcut load ends. Every section reads the home controllers and hides itself
// when it has nothing to show.
BasePage {
    id: root

    readonly property HomeController home: root.controller
    readonly property HomeMarketController market: marketBinding.controller
    /// The market card follows live prices only while this tab shows it on screen.
    readonly property bool marketCardOnScreen: root.visible && !!root.home && !root.home.showSkeleton
                                               && list.cardVisible

    objectName: "rvauHomePage"
    controllerType: "HomeController"
    deleteOnClose: false
    bodyOnly: true
    backgroundColor: AppTheme.colors.pagePrimary

    // Once per page, after its first frame: the visitor's view event and the first-launch events.
    property bool started: false
    onHomeChanged: if (root.home && !root.started) {
        root.started = true
        Qt.callLater(() => { if (root.home) root.home.pageStarted() })
    }
    Component.onCompleted: {
        if (root.home)
            root.home.setTotalShown(root.totalOnScreen)
        if (!root.home || root.started)
            return
        root.started = true
        Qt.callLater(() => { if (root.home) root.home.pageStarted() })
    }

    // The summary's total reloads when the tab is shown again and follows balance pushes meanwhile.
    readonly property bool totalOnScreen: root.visible && !!root.home
    onTotalOnScreenChanged: if (root.home) root.home.setTotalShown(root.totalOnScreen)
    Component.onDestruction: if (root.home) root.home.setTotalShown(false)

    onMarketCardOnScreenChanged: if (root.market) root.market.visible = root.marketCardOnScreen
    onMarketChanged: if (root.market) root.market.visible = root.marketCardOnScreen

    // A fresh top-advert controller with every home page: it loads once.
    PageControllerBinding {
        id: adBinding
        typeName: "HomeAdBannerController"
    }

    // Screenshots anywhere in the app offer the app's own view while this page exists.
    ScreenshotShareHandler {
        id: screenshotShare
        objectName: "homeScreenshotShare"
    }

    PageControllerBinding {
        id: marketBinding
        typeName: "HomeMarketController"
        deleteOnClose: false
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.pagePrimary
    }

    // The flash news' place on screen decides the pinned header, the jump-down bar and paging.
    /// The top of the flash news in screen coordinates.
    function newsTop() { return flashNews.mapToItem(null, 0, 0).y }
    // Pinned once the first built day header, or without days the block itself, reaches the line
    // under the app bar; no day header built yet never pins.
    function applyPinRule(newsY) {
        const dayTop = flashNews.firstDayTop()
        const threshold = dayTop < 0 ? newsY + ScreenUtil.h(24) : newsY + dayTop + ScreenUtil.h(11)
        root.home.flashNewsHeaderPinned = ScreenUtil.statusBarHeight + ScreenUtil.h(56) >= threshold
    }
    function setBottomBar(shown) {
        if (root.home.showFlashNewsBottomBar !== shown)
            root.home.showFlashNewsBottomBar = shown
        // The tab bar reads it: Home tapped again while the news are in view scrolls to the top.
        root.home.anchorBelowFold = shown
    }
    function _handleScroll() {
        if (!root.home)
            return
        const rendered = root.home.flashNewsEnabled
        // Near the top only the pin is looked at.
        if (list.contentY <= 10) {
            if (rendered && flashNews.height > 0)
                root.applyPinRule(root.newsTop())
            return
        }
        if (!rendered) {
            root.setBottomBar(true)
        } else if (flashNews.height <= 0) {
            root.setBottomBar(true)
            return
        } else {
            const newsY = root.newsTop()
            root.applyPinRule(newsY)
            // Offered while the news start below the bar's own place above the bottom tabs.
            root.setBottomBar(newsY > ScreenUtil.screenHeight - ScreenUtil.h(root.home.bottomNavHeight)
                              - ScreenUtil.bottomSafeInset - (ScreenUtil.h(16) + ScreenUtil.h(36)))
        }
        // The pinned header names the day being read; unpinned, it keeps the last one.
        if (rendered && flashNews.height > 0 && root.home.flashNewsHeaderPinned) {
            const newsY = root.newsTop()
            const day = flashNews.dayReaching(ScreenUtil.statusBarHeight + ScreenUtil.h(56) - newsY,
                                              ScreenUtil.screenHeight - newsY)
            if (day !== null && day !== root.home.currentFlashNewsDate)
                root.home.currentFlashNewsDate = day
        }
        if (list.contentY >= list.contentHeight - list.height - 200 && root.home.flashNewsHasMore
                && !root.home.isLoadingFlashNews)
            root.home.loadMoreFlashNews()
    }
    function scrollTo(target) {
        scroller.stop()
        scroller.to = Math.max(0, Math.min(target, list.contentHeight - list.height))
        scroller.start()
    }

    Connections {
        target: root.home
        // App message 233: the flash-news title goes under the app bar, where the header takes over.
        function onScrollFlashNewsUnderAppBar() { root._scrollToTop() }
        // App message 234: back to the top.
        function onScrollToTop() { root._scrollToThird() }
    }
    // The flash-news title to its pinned place under the app bar.
    function _scrollToTop() {
        if (flashNews.height > 0)
            root.scrollTo(list.contentY + root.newsTop() + ScreenUtil.h(67) - (ScreenUtil.statusBarHeight + ScreenUtil.h(56)))
    }
    // Offset 0 (the name is the bus event's).
    function _scrollToThird() { root.scrollTo(0) }

    RavuHomeAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        home: root.home
    }

    // Built only while it shows: a home from the cached lists never needs it.
    Loader {
        objectName: "homeSkeleton"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.home || root.home.showSkeleton
        active: visible
        sourceComponent: RavuHomeSkeleton {}
    }

    PullToRefresh {
        id: refresher
        objectName: "homeRefresh"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !!root.home && !root.home.showSkeleton
        controller: root.home ? root.home.refreshController : null
        onRefresh: root.home.loadData()

        Flickable {
            id: list
            objectName: "homeList"
            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: sections.implicitHeight
            boundsBehavior: Flickable.DragOverBounds
            onContentYChanged: root._handleScroll()
            onHeightChanged: root._handleScroll()
            onContentHeightChanged: root._handleScroll()

            NumberAnimation {
                id: scroller
                target: list
                property: "contentY"
                duration: 300
                easing.type: Easing.InOutQuad
            }

            readonly property bool cardVisible: marketCard.height > 0
                                                && marketCard.y + marketCard.height > list.contentY
                                                && marketCard.y < list.contentY + list.height

            Column {
                id: sections
                width: list.width

                Item {
                    id: topAd
                    objectName: "homeTopAdSlot"
                    readonly property HomeAdBannerController ad: adBinding.controller
                    readonly property bool shown: !!topAd.ad && topAd.ad.showAd && topAd.ad.currentAd.isSet
                    // Square across the screen; on a foldable, 380 high and at most 380 wide, centred.
                    readonly property real side: ScreenUtil.foldable ? 380 : width
                    width: parent.width
                    height: shown ? side : 0
                    visible: shown
                    clip: true
                    Loader {
                        width: ScreenUtil.foldable ? Math.min(380, parent.width) : parent.width
                        height: topAd.side
                        x: (parent.width - width) / 2
                        active: topAd.shown
                        y: topAd.ad && topAd.ad.slideIn ? 0 : -height
                        Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
                        sourceComponent: HomeAdBannerWidget { controller: topAd.ad }
                    }
                }
                RavuUserAsset { width: parent.width; home: root.home }
                HomeLatestMessage { width: parent.width; home: root.home }
                FunctionView { width: parent.width; home: root.home }
                RavuCarousel { width: parent.width; home: root.home }
                AiProductRecommendation { width: parent.width; home: root.home }
                MarketIndicatorWidget { width: parent.width; home: root.home }
                HotCoinRecommendation { width: parent.width; home: root.home }
                MarketCard { id: marketCard; width: parent.width; market: root.market; home: root.home }
                HomeHelpBanner { width: parent.width; home: root.home }
                FlashNewsWidget { id: flashNews; width: parent.width; home: root.home }
                Item { width: parent.width; height: ScreenUtil.h(43) + ScreenUtil.h(64) }
            }
        }
    }

    FlashNewsHeaderBar {
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        home: root.home
    }

    FlashNewsBottomBar {
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        home: root.home
        // The news' top lands a third of the way down the screen.
        onTapped: if (flashNews.height > 0) root.scrollTo(list.contentY + root.newsTop() - ScreenUtil.screenHeight / 3)
    }
}
