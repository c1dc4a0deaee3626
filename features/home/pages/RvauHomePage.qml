import QtQuick
import App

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

    RavuHomeAppBar {
        id: appBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        home: root.home
    }

    RavuHomeSkeleton {
        objectName: "homeSkeleton"
        anchors.top: appBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !root.home || root.home.showSkeleton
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
                    readonly property bool shown: !!topAd.ad && topAd.ad.showAd && !!topAd.ad.currentAd.whiteUrl
                    width: parent.width
                    height: shown ? width : 0
                    visible: shown
                    clip: true
                    Loader {
                        width: parent.width
                        height: parent.width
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
                Item { width: parent.width; height: ScreenUtil.h(43) + ScreenUtil.h(64) }
            }
        }
    }
}
