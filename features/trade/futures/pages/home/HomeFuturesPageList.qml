import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// The futures trade body: the contract header, the order form and book (a slot of their size until
// they land: `orderFormSlot`), and the Positions/Orders panel. The body state is the screen's one
// loader and socket listener.
Rectangle {
    id: root
    objectName: "homeFuturesPageList"
    property int marketType: 2
    // Every futures component below finds the market kind it works on here.
    HomeFuturesPageState.marketType: root.marketType
    /// The contract page's symbol channel; without one the body listens to a channel of its own.
    property QtObject symbolChannel: null
    property HomeFuturesPageListState body: HomeFuturesPageListState {
        marketType: root.marketType
        symbolChangeController: root.symbolChannel
        Component.onCompleted: start()
    }
    /// The order form and book go here; the slot takes the height their owner gives.
    property alias orderFormSlot: formSlot
    property real orderFormHeight: ScreenUtil.w(475)
    signal symbolTapped(int marketType)
    /// False while the body is off screen or the app is in the background.
    readonly property bool pageShown: lifecycle.state !== "invisible"
    color: AppTheme.colors.bgCommonPrimary

    // The body follows its channels only while on screen. Its first full showing belongs to the start
    // (not a return: no second load), and what comes before it is the page still being laid out.
    LifecycleWrapper {
        id: lifecycle
        property bool shownOnce: false
        objectName: "futuresBodyLifecycle"
        key: "futures-body-" + root.marketType
        anchors.fill: parent
        onBecameVisible: {
            if (lifecycle.shownOnce)
                root.body.onLifecycleEvent(1)
            lifecycle.shownOnce = true
        }
        onInvisible: if (lifecycle.shownOnce) root.body.onLifecycleEvent(4)
    }

    // Pull down only; the header stays until the body ends its refresh.
    PullToRefresh {
        id: pull
        anchors.fill: parent
        controller: root.body.refreshController
        onRefresh: root.body.onPullRefresh()
        Flickable {
            id: scroll
            objectName: "futuresBodyScroll"
            anchors.fill: parent
            contentHeight: content.implicitHeight
            clip: true
            // Always draggable, so a short page can be pulled too.
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.DragOverBounds

            ColumnLayout {
                id: content
                width: scroll.width
                spacing: 0
                FuturesHeadMarketWidget {
                    Layout.fillWidth: true
                    marketType: root.marketType
                    unclaimedCouponCount: root.body.unclaimedCouponCount
                    onChangeSymbol: (kind) => root.symbolTapped(kind)
                    onShowKlineChanged: (show) => root.body.setShowMiniKline(show)
                }
                // Built once; it follows its candles only while shown and on screen.
                MiniKlineWidget {
                    objectName: "futuresMiniKline"
                    Layout.fillWidth: true
                    visible: root.body.showMiniKline && root.pageShown
                    controller: root.body.miniKline
                    marketType: root.body.marketWire
                    symbol: root.body.symbol
                    onPriceTap: (price) => root.body.onChartPriceTap(price)
                }
                Item {
                    id: formSlot
                    objectName: "orderFormSlot"
                    Layout.fillWidth: true
                    Layout.preferredHeight: root.orderFormHeight
                    Text {
                        anchors.centerIn: parent
                        visible: formSlot.children.length === 1
                        textFormat: Text.PlainText
                        text: root.body.isSymbolOpen ? root.body.symbol.toUpperCase().replace("_", "") : Lt.text("tab_contract")
                        font.pointSize: ScreenUtil.spFont(13)
                        color: AppTheme.colors.textTertiary
                    }
                }
                // The AI module sits above trade: its pledge card is loaded by name and follows the card gate.
                Loader {
                    id: pledgeCard
                    objectName: "futuresAiPledgeCard"
                    readonly property bool shown: pledgeCard.item !== null && pledgeCard.item.shown
                    Layout.fillWidth: true
                    visible: pledgeCard.shown
                    source: RouterName.pageUrl("FuturesAiPledgeCard")
                    Binding { target: pledgeCard.item; property: "body"; value: root.body; when: pledgeCard.item !== null }
                }
                // One card for the body's life: a new summary only changes its texts.
                FuturesContractGiftCard {
                    objectName: "futuresGiftCard"
                    Layout.fillWidth: true
                    margin: 16
                    Layout.topMargin: pledgeCard.shown ? 12 : 16
                    visible: root.body.showGiftCard
                    info: root.body.giftCard
                }
                // With the order-history and contract-gift buttons beside the two counts.
                FuturesTradeTabWidget {
                    objectName: "futuresPanelTabs"
                    Layout.fillWidth: true
                    marketType: root.marketType
                    currentIndex: root.body.tabIndex
                    onTabTapped: (index) => root.body.tabIndex = index
                }
                FuturesPositionPageWidget {
                    id: positions
                    visible: root.body.tabIndex === 0
                    viewTop: scroll.contentY - positions.y
                    viewBottom: positions.viewTop + scroll.height
                    Layout.fillWidth: true
                    marketType: root.marketType
                    onSymbolTapped: (symbol) => root.body.changeSymbolData(symbol)
                    onCloseTapped: (index) => positions.pageState.openCloseSheet(index)
                    onMarginTapped: (index) => positions.pageState.openMarginSheet(index)
                    onStopPLTapped: (index) => positions.pageState.openStopPLSheet(index)
                }
                FuturesCurrentDelegationPageWidget {
                    visible: root.body.tabIndex === 1
                    Layout.fillWidth: true
                    marketType: root.marketType
                    onSymbolChanged: (symbol) => root.body.changeSymbolData(symbol, true)
                    onAfterCancelAll: root.body.onRefresh()
                }
            }
        }
    }
}
