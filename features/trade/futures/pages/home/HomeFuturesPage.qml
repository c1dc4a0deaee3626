import QtQuick
import App
import App.features.trade

// The contract tab's frame: "USDT-M" holds the USDT-margined trade body with the order form and
// the order book in its form slot; "Event Contract" comes while `tabState` offers it. Both pages
// stay alive while the other is selected. With `demo` it is the demo trading page: one "USDT-M" tab
// over the simulated market and "Back to Live Trading" at the top right, where the live frame has
// "Contract Demo".
Item {
    id: frame
    objectName: frame.demo ? "futuresDemoPage" : "homeFuturesPage"
    property ContractPageState tabState: null
    property bool demo: false
    property real topInset: frame.demo ? ScreenUtil.statusBarHeight : 0
    /// simUType for demo trading, else the frame's (USDT-margined) kind.
    readonly property int marketType: frame.demo ? 7 : (frame.tabState ? frame.tabState.marketType : 2)

    TabControl { id: demoTabs }

    AppTabController {
        id: tabs
        objectName: frame.demo ? "futures_demo_tab_controller" : "contractTabFrame"
        anchors.fill: parent
        topInset: frame.topInset
        tabControl: frame.demo ? demoTabs : (frame.tabState ? frame.tabState.tabControl : null)
        titles: !frame.demo && frame.tabState && frame.tabState.eventTabShown
                ? [Lt.text("futures_u_market"), Lt.text("event_contract_title")] : [Lt.text("futures_u_market")]
        pages: frame.demo ? [usdtPage] : [usdtPage, eventContractPage]
        onExtraTab: (index) => { if (!frame.demo && frame.tabState) frame.tabState.onTabAction(index) }
    }

    // The live frame's way into demo trading, where the demo page has its way back.
    Rectangle {
        objectName: "futuresDemoEntry"
        visible: !frame.demo && frame.tabState !== null
        anchors.top: parent.top
        anchors.topMargin: frame.topInset + 9
        anchors.right: parent.right
        anchors.rightMargin: 16
        width: demoText.implicitWidth + 16
        height: demoText.implicitHeight + 8
        radius: 3
        color: AppTheme.colors.bgCommonSecondary
        Text {
            id: demoText
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: Lt.text("futures_contract_demo")
            font.pointSize: ScreenUtil.spFont(11)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        TapHandler { onTapped: frame.tabState.openDemo() }
    }

    // Demo trading only: back to the live frame.
    Rectangle {
        objectName: "futuresDemoBack"
        visible: frame.demo
        anchors.top: parent.top
        anchors.topMargin: frame.topInset + 9
        anchors.right: parent.right
        anchors.rightMargin: 16
        width: backText.implicitWidth + 16
        height: backText.implicitHeight + 8
        radius: 3
        color: AppTheme.colors.bgCommonSecondary
        Text {
            textFormat: Text.PlainText
            id: backText
            objectName: "futuresDemoBackText"
            anchors.centerIn: parent
            text: Lt.text("futures_demo_back")
            font.pointSize: ScreenUtil.spFont(11)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        TapHandler { onTapped: Router.back() }
    }

    Component {
        id: usdtPage
        // The contract's minimum order over the keyboard while the quantity is typed: the futures
        // hint on USDT-margined pages, the spot one (none on a futures page) on the others.
        TradeFloatingWidget {
            objectName: "futuresFloatingBody"
            marketType: frame.marketType === 2 ? "uType" : "futures"
            futuresHint: Component { FuturesContractInputHintWidget {} }
            futuresHintShown: FutruesContractInputHintModel.barShown
            HomeFuturesPageList {
                id: body
                objectName: "contractTabBody"
                anchors.fill: parent
                marketType: frame.marketType
                orderFormHeight: formArea.implicitHeight
                // Demo trading: its body keeps a channel of its own and a symbol tap does nothing.
                symbolChannel: !frame.demo && frame.tabState ? frame.tabState.symbolChannel : null
                onSymbolTapped: if (!frame.demo && frame.tabState) frame.tabState.onSymbolTap()
            }
            Item {
                id: formArea
                objectName: "contractTabForm"
                parent: body.orderFormSlot
                // 16 at each side and 12 between: of a W-wide screen the form takes W × 220/375 − 28,
                // the book W × 155/375 − 16.
                // Top-aligned right under the header (or the mini K-line).
                x: 16
                width: parent ? parent.width - 32 : 0
                implicitHeight: orderForm.implicitHeight
                // The user's layout: the form on the right of the book unless chosen left.
                readonly property bool formOnLeft: body.body.formOnLeft
                FuturesTradeFormStackWidget {
                    id: orderForm
                    x: formArea.formOnLeft ? 0 : formArea.width - width
                    width: (formArea.width + 32) * 220 / 375 - 28
                    marketType: body.marketType
                    Binding { target: orderForm.form.buttons; property: "pageVisible"; value: body.pageShown }
                }
                FuturesTradeBookStackWidget {
                    id: bookColumn
                    x: formArea.formOnLeft ? orderForm.width + 12 : 0
                    width: formArea.width - orderForm.width - 12
                    formOnLeft: formArea.formOnLeft
                    height: formArea.implicitHeight
                    visible: body.body.isSymbolOpen
                    marketType: body.marketType
                    miniKline: body.body.miniKline
                    // The depth follow and the funding clock run only while the book is on screen.
                    readonly property bool onScreen: PageVisibility.shown
                    following: body.body.isSymbolOpen && onScreen
                    Connections {
                        target: bookColumn.book
                        function onFundingSettled() { body.body.onFundingSettled() }
                    }
                }
                // A contract whose trading has not started: the time left in the book's place.
                Loader {
                    objectName: "futuresOpenSoonSlot"
                    x: bookColumn.x
                    width: bookColumn.width
                    height: bookColumn.height
                    active: !body.body.isSymbolOpen
                    visible: active
                    sourceComponent: FuturesOpenSoonWidget {
                        symbol: body.body.symbol
                        nowMs: body.body.serverTime
                        openMs: body.body.onboardDate
                        onFinished: body.body.onSymbolOpened()
                    }
                }
            }
        }
    }

    // The event-contract module sits above trade: its page is loaded by name.
    Component {
        id: eventContractPage
        Loader {
            objectName: "contractTabEventContract"
            source: RouterName.pageUrl("EventContractTabEntry")
        }
    }
}
