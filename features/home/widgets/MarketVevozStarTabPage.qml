import QtQuick
import App
import App.features.ai
import App.features.home
import App.features.trade

// The home card's AI-bot favourites: the user's orders, then (under four orders) the recommended
// products; the first time it comes on screen its view is logged.
Column {
    id: root

    property HomeMarketController market: null
    property HomeController home: null
    readonly property int orderCount: root.market ? root.market.aiOrders.count : 0
    readonly property bool showProducts: root.orderCount < 4

    objectName: "marketCardAiRows"
    spacing: 12

    VisibilityDetector {
        key: "home_optional_vevoz_module"
        width: root.width
        height: 1
        onVisibleFractionChanged: if (visibleFraction > 0 && root.market) root.market.vevozModuleShown()
    }
    Repeater {
        model: root.market ? root.market.aiOrders : null
        delegate: VevozOrderCard {
            required property int index
            required orderId
            required productName
            required icon
            required isUsdq
            required overPeriod
            required hostingPeriod
            required amountText
            required yearRateText
            required paidProfitText
            required earningsUnit
            width: root.width
            onTapped: root.market.openAiOrder(index)
        }
    }
    Row {
        objectName: "marketCardAiDivider"
        visible: root.showProducts
        width: root.width
        spacing: 8
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (root.width - heading.width) / 2 - 8; height: 0.5
            color: AppTheme.colors.dividerColor
        }
        StyledText {
            id: heading
            width: Math.min(implicitWidth, ScreenUtil.screenWidth * 0.6)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Lt.text("team_v1_text32")
            weight: "medium"
            pixelSize: 12
            color: AppTheme.colors.textSecondary
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (root.width - heading.width) / 2 - 8; height: 0.5
            color: AppTheme.colors.dividerColor
        }
    }
    Repeater {
        model: root.showProducts && root.market ? root.market.aiProducts : null
        delegate: VevozProductCard {
            required property int index
            required productId
            required productName
            required descriptionText
            required isRecommended
            required isFlexible
            required yieldText
            required chartPoints
            required historicalProfitText
            required ordersCountText
            required hostedNumberText
            required volatilityText
            width: root.width
            onTapped: root.market.pushVevozCreateOrder(index)
            onDepositTapped: {
                if (root.home)
                    root.home.logEvent("home_vevoz_module_start_click", { "vevoz_id": String(productId) })
                root.market.pushVevozCreateOrder(index)
            }
            onInfoRequested: (title, text) => root.market.showInfo(title, text)
        }
    }
}
