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
    // The pages' view follows the shown page's height over 100 ms.
    readonly property bool heightMoving: pages.moving
    topPadding: 16
    spacing: 10

    ListView {
        id: tabBar
        objectName: "marketCardTabs"
        width: root.width
        height: 28
        orientation: ListView.Horizontal
        leftMargin: 16
        rightMargin: 16
        spacing: 20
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
                pixelSize: root.tab === parent.index ? 16 : 14
                color: root.tab === parent.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: root.market.marketTabIndex = parent.index }
        }
    }

    // The six pages side by side under the tab bar; the card follows the shown page's height.
    ExpandablePageView {
        id: pages
        objectName: "marketCardPages"
        width: root.width
        currentIndex: root.tab
        // The tab bar moves the pages; they cannot be dragged, so a page change needs nothing more.
        onPageChanged: (index) => {}
        pages: [starPage, hotPage, upPage, downPage, newPage, dealPage]
    }

    // Favourites: the sub-tab bar over its three pages.
    Component {
        id: starPage
        Column {
            objectName: "marketCardStarPage"
            width: root ? root.width : 0
            spacing: 6
            Row {
                objectName: "marketCardStarTabs"
                x: 10
                Repeater {
                    model: [Lt.text("market_choose_present"), Lt.text("market_choose_future"), "VeVoz"]
                    Item {
                        required property string modelData
                        required property int index
                        objectName: "marketCardStarTab" + index
                        width: starLabel.implicitWidth + 20
                        height: 18
                        Text {
                            id: starLabel
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: parent.modelData
                            color: !!root && root.starTab === parent.index ? "#00ADCB" : AppTheme.colors.textPrimary
                            font.family: AppTheme.fontFamily
                            font.weight: Font.Medium
                            font.pointSize: ScreenUtil.pxFont(12)
                        }
                        CustomInkWell { anchors.fill: parent; onTap: root.market.selectStarTab(parent.index) }
                    }
                }
            }
            // The three pages side by side; the view follows the shown page's height over 100 ms and a
            // tab jumps straight to its page.
            ExpandablePageView {
                objectName: "marketCardStarPages"
                width: root ? root.width : 0
                currentIndex: root ? root.starTab : 0
                pageAnimationDuration: 0
                onPageChanged: (index) => {}
                pages: [starSpotPage, starFuturePage, starVevozPage]

                Component {
                    id: starSpotPage
                    MarketSpotStarTabPage { width: root ? root.width : 0; market: root ? root.market : null; onMore: root._jumpToMarketPage() }
                }
                Component {
                    id: starFuturePage
                    MarketFutureStarTabPage { width: root ? root.width : 0; market: root ? root.market : null; onMore: root._jumpToMarketPage() }
                }
                Component {
                    id: starVevozPage
                    Item {
                        width: root ? root.width : 0
                        implicitHeight: vevozStarPage.implicitHeight
                        MarketVevozStarTabPage {
                            id: vevozStarPage
                            x: 16
                            width: parent.width - 32
                            market: root ? root.market : null
                            home: root ? root.home : null
                        }
                    }
                }
            }
        }
    }

    // Each list is built the first time its tab shows (each holds a row per market pair), then kept.
    Component {
        id: hotPage
        MarketHotCoinWidget { width: root ? root.width : 0; market: root ? root.market : null; onMore: root._jumpToMarketPage() }
    }
    Component {
        id: upPage
        MarketRankingSymbolWidget {
            width: root ? root.width : 0; market: root ? root.market : null; title: Lt.text("market_pairs") + "/Vol."; tag: "HomeUpSortTag"
            onMore: root._jumpToMarketPage()
        }
    }
    Component {
        id: downPage
        MarketRankingSymbolWidget {
            width: root ? root.width : 0; market: root ? root.market : null; title: Lt.text("market_pairs") + "/Vol."; tag: "HomeDownSortTag"
            onMore: root._jumpToMarketPage()
        }
    }
    Component {
        id: newPage
        MarketNewestCoinWidget { width: root ? root.width : 0; market: root ? root.market : null; onMore: root._jumpToMarketPage() }
    }
    Component {
        id: dealPage
        MarketRankingSymbolWidget {
            width: root ? root.width : 0; market: root ? root.market : null; title: Lt.text("market_pairs") + "/Vol."; tag: "HomeVolumeSortTag"
            onMore: root._jumpToMarketPage()
        }
    }
}
