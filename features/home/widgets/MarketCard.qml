import QtQuick
import App
import App.features.home

// The market card: favourites (spot, futures, AI bot), hot, gainers, losers, new and top volume,
// live while on screen; each list ends with "View More", which opens the market tab.
Column {
    id: root

    property HomeMarketController market: null
    property HomeController home: null
    readonly property int tab: root.market ? root.market.marketTabIndex : 0
    readonly property int starTab: root.market ? root.market.starTabIndex : 0
    readonly property var tabs: [
        { "key": "market_custom_choose" }, { "key": "market_hot_list" }, { "key": "market_up_list" },
        { "key": "market_down_list" }, { "key": "market_new_coin_list" }, { "key": "market_deal_list" }
    ]

    // The market tab (its Spot list for the ranking pages).
    function _jumpToMarketPage() { if (root.market) root.market.openMarket() }

    objectName: "marketCard"
    // For signed-in users only: a visitor's home has no market card.
    visible: !!root.home && root.home.isLogin
    height: visible ? implicitHeight : 0
    // On a tab change the card follows the new page's height over 100 ms; a list that fills in
    // meanwhile resizes it at once.
    property bool switchingPage: false
    onTabChanged: { root.switchingPage = true; pageSwitch.restart() }
    onStarTabChanged: { root.switchingPage = true; pageSwitch.restart() }
    Timer { id: pageSwitch; interval: 150; onTriggered: root.switchingPage = false }
    Behavior on height { enabled: root.switchingPage; NumberAnimation { id: heightMotion; duration: 100 } }
    readonly property bool heightMoving: heightMotion.running || root.switchingPage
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

    // Favourites: the sub-tab bar over its three pages.
    Column {
        objectName: "marketCardStarPage"
        visible: root.tab === 0
        width: root.width
        spacing: ScreenUtil.h(6)
        Row {
            objectName: "marketCardStarTabs"
            x: ScreenUtil.w(10)
            Repeater {
                model: [Lt.text("market_choose_present"), Lt.text("market_choose_future"), "VeVoz"]
                Item {
                    required property string modelData
                    required property int index
                    objectName: "marketCardStarTab" + index
                    width: starLabel.implicitWidth + ScreenUtil.w(20)
                    height: ScreenUtil.h(18)
                    Text {
                        id: starLabel
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: parent.modelData
                        color: root.starTab === parent.index ? "#00ADCB" : AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.weight: Font.Medium
                        font.pointSize: ScreenUtil.spFont(12)
                    }
                    CustomInkWell { anchors.fill: parent; onTap: root.market.selectStarTab(parent.index) }
                }
            }
        }
        KeepAliveWrapper {
            visible: root.starTab === 0
            wanted: visible
            width: root.width
            sourceComponent: MarketSpotStarTabPage { market: root.market; onMore: root._jumpToMarketPage() }
        }
        KeepAliveWrapper {
            visible: root.starTab === 1
            wanted: visible
            width: root.width
            sourceComponent: MarketFutureStarTabPage { market: root.market; onMore: root._jumpToMarketPage() }
        }
        KeepAliveWrapper {
            visible: root.starTab === 2
            wanted: visible
            x: ScreenUtil.w(16)
            width: root.width - ScreenUtil.w(32)
            sourceComponent: MarketVevozStarTabPage { market: root.market; home: root.home }
        }
    }

    // Each list is built the first time its tab shows (each holds a row per market pair), then kept.
    KeepAliveWrapper {
        visible: root.tab === 1
        wanted: visible
        width: root.width
        sourceComponent: MarketHotCoinWidget { market: root.market; onMore: root._jumpToMarketPage() }
    }
    KeepAliveWrapper {
        visible: root.tab === 2 || root.tab === 3 || root.tab === 5
        wanted: visible
        width: root.width
        sourceComponent: MarketRankingSymbolWidget {
            market: root.market
            title: Lt.text("market_pairs") + "/Vol."
            tag: root.tab === 2 ? "HomeUpSortTag" : root.tab === 3 ? "HomeDownSortTag" : "HomeVolumeSortTag"
            onMore: root._jumpToMarketPage()
        }
    }
    KeepAliveWrapper {
        visible: root.tab === 4
        wanted: visible
        width: root.width
        sourceComponent: MarketNewestCoinWidget { market: root.market; onMore: root._jumpToMarketPage() }
    }
}
