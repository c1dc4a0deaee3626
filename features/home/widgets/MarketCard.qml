import QtQuick
import App

// The market card: favourites (spot, futures, AI bot), hot, gainers, losers, new and top volume,
// live while on screen; "View More" opens the market tab.
Column {
    id: root

    property HomeMarketController market: null
    property HomeController home: null
    readonly property int tab: root.market ? root.market.marketTabIndex : 0
    readonly property int starTab: root.market ? root.market.starTabIndex : 0
    readonly property bool aiTab: root.tab === 0 && root.starTab === 2
    readonly property var tabs: [
        { "key": "market_custom_choose" }, { "key": "market_hot_list" }, { "key": "market_up_list" },
        { "key": "market_down_list" }, { "key": "market_new_coin_list" }, { "key": "market_deal_list" }
    ]

    objectName: "marketCard"
    topPadding: ScreenUtil.h(16)
    spacing: ScreenUtil.h(10)

    ListView {
        id: tabBar
        objectName: "marketCardTabs"
        width: root.width
        height: 28
        orientation: ListView.Horizontal
        leftMargin: 16
        rightMargin: 16
        spacing: ScreenUtil.w(20)
        clip: true
        model: root.tabs
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "marketCardTab" + index
            width: label.implicitWidth
            height: tabBar.height
            StyledText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text(parent.modelData.key)
                weight: root.tab === parent.index ? "semiBold" : "regular"
                pixelSize: ScreenUtil.sp(root.tab === parent.index ? 16 : 14)
                color: root.tab === parent.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: root.market.marketTabIndex = parent.index }
        }
    }

    Row {
        objectName: "marketCardStarTabs"
        visible: root.tab === 0
        x: 16
        spacing: 8
        Repeater {
            model: ["market_choose_present", "market_choose_future", "ai_invest"]
            Rectangle {
                required property string modelData
                required property int index
                objectName: "marketCardStarTab" + index
                width: starLabel.implicitWidth + 16
                height: 24
                radius: 4
                color: root.starTab === index ? AppTheme.colors.bg2 : "transparent"
                StyledText {
                    id: starLabel
                    anchors.centerIn: parent
                    text: Lt.text(parent.modelData)
                    pixelSize: ScreenUtil.sp(12)
                    color: root.starTab === parent.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: root.market.starTabIndex = parent.index }
            }
        }
    }

    Item {
        x: 16
        width: root.width - 32
        height: 20
        visible: !root.aiTab
        StyledText {
            text: Lt.text("market_pairs")
            pixelSize: ScreenUtil.sp(11)
            color: AppTheme.colors.textTertiary
        }
        StyledText {
            x: parent.width * 0.45
            text: root.tab === 4 ? Lt.text("market_online_date") : Lt.text("market_trade_price")
            pixelSize: ScreenUtil.sp(11)
            color: AppTheme.colors.textTertiary
        }
        StyledText {
            anchors.right: parent.right
            text: Lt.text("change")
            pixelSize: ScreenUtil.sp(11)
            color: AppTheme.colors.textTertiary
        }
    }

    ListView {
        id: rows
        objectName: "marketCardRows"
        visible: !root.aiTab && count > 0
        x: 16
        width: root.width - 32
        height: visible ? contentHeight : 0
        interactive: false
        model: root.market ? root.market.model : null
        delegate: Item {
            id: rowItem
            required property int index
            required property string symbol
            required property string baseText
            required property string quoteText
            required property string volumeText
            required property string priceText
            required property string fiatText
            required property string changeText
            required property int changeSign
            width: rows.width
            height: row.height
            SpotMarketSymbolItemWidget {
                id: row
                width: rows.width
                symbol: rowItem.symbol; baseText: rowItem.baseText; quoteText: rowItem.quoteText
                volumeText: rowItem.volumeText; priceText: rowItem.priceText; fiatText: rowItem.fiatText
                changeText: rowItem.changeText; changeSign: rowItem.changeSign
                onTapped: root.market.openSymbol(rowItem.index)
            }
        }
    }

    // The AI-bot sub-tab: the user's orders, then (under four orders) the recommended products.
    Column {
        id: aiRows
        objectName: "marketCardAiRows"
        readonly property int orderCount: root.market ? root.market.aiOrders.count : 0
        readonly property bool showProducts: aiRows.orderCount < 4
        visible: root.aiTab
        x: 16
        width: root.width - 32
        spacing: ScreenUtil.h(12)
        Repeater {
            model: root.aiTab && root.market ? root.market.aiOrders : null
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
                width: aiRows.width
                onTapped: root.market.openAiOrder(index)
            }
        }
        Row {
            objectName: "marketCardAiDivider"
            visible: aiRows.showProducts
            width: aiRows.width
            spacing: ScreenUtil.w(8)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: (aiRows.width - heading.width) / 2 - ScreenUtil.w(8); height: ScreenUtil.h(0.5)
                color: AppTheme.colors.dividerColor
            }
            StyledText {
                id: heading
                width: Math.min(implicitWidth, aiRows.width * 0.6)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: Lt.text("team_v1_text32")
                weight: "medium"
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textSecondary
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: (aiRows.width - heading.width) / 2 - ScreenUtil.w(8); height: ScreenUtil.h(0.5)
                color: AppTheme.colors.dividerColor
            }
        }
        Repeater {
            model: root.aiTab && aiRows.showProducts && root.market ? root.market.aiProducts : null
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
                width: aiRows.width
                onTapped: root.market.pushVevozCreateOrder(index)
                onDepositTapped: {
                    root.home.logEvent("home_vevoz_module_start_click")
                    root.market.pushVevozCreateOrder(index)
                }
                onInfoRequested: (title, text) => root.market.showInfo(title, text)
            }
        }
    }

    StyledText {
        objectName: "marketCardEmpty"
        visible: !root.aiTab && rows.count === 0
        x: 16
        width: root.width - 32
        height: 60
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: Lt.text("no_data")
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textTertiary
    }

    Item {
        objectName: "marketCardMore"
        width: root.width
        height: 36
        StyledText {
            anchors.centerIn: parent
            text: Lt.text("finance_display_more")
            weight: "medium"
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
        }
        MouseArea { anchors.fill: parent; onClicked: root.market.openMarket() }
    }
}
