import QtQuick
import App
import App.features.ai
import App.features.trade

// The VeVoz tab of the market page: the flash-sale banner over one card per AI product. The market
// page loads it by name and it holds its own controller, made with the tab and removed with it.
Item {
    id: root

    readonly property VevozMarketPlateController controller: binding.controller

    // The controller shares the futures sectors' tag; the type tells them apart.
    PageControllerBinding {
        id: binding
        typeName: "VevozMarketPlateController"
        tag: "market_page_future_plate"
    }

    objectName: "marketVevozTab"

    ListView {
        id: list
        objectName: "marketVevozProducts"
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        clip: true
        spacing: ScreenUtil.h(16)
        model: root.controller ? root.controller.aiProducts : null
        boundsBehavior: Flickable.StopAtBounds
        // Until the user scrolls, the list stays at its top: the banner's height arrives with its
        // activities after the first cards, and the list would keep them in place with the banner
        // above the view.
        property bool pinnedTop: true
        onMovementStarted: pinnedTop = false
        onAtYBeginningChanged: if (atYBeginning) pinnedTop = true
        header: Item {
            width: list.width
            height: seckill.height + ScreenUtil.h(16)
            onHeightChanged: if (list.pinnedTop) Qt.callLater(list.positionViewAtBeginning)
            SeckillBannerWidget {
                id: seckill
                width: list.width
                bannerType: "watchlist"
                onTapped: (activity) => {
                    if (activity && root.controller)
                        root.controller.openSeckill(String(activity.activityId || ""), String(activity.sessionId || ""))
                }
            }
        }
        footer: Item { width: 1; height: ScreenUtil.h(32) }
        delegate: MarketVevozProductCard {
            required property int index
            required card
            width: list.width
            onTapped: root.controller.pushVevozCreateOrder(index)
            onDepositTapped: root.controller.pushVevozCreateOrder(index)
        }
    }
}
