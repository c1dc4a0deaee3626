import QtQuick
import App
import App.features.trade

// The futures calculator: profit and loss, target price and liquidation price of the selected
// contract of one market kind. Only the tab bar changes tabs; each tab starts afresh when shown.
Rectangle {
    id: root
    objectName: "futuresCalculatorPage"
    property int coinType: 2
    property int currentTab: 0
    color: AppTheme.colors.bgCommonPrimary

    // A tap outside the fields closes the keyboard.
    MouseArea {
        anchors.fill: parent
        onPressed: (mouse) => { root.forceActiveFocus(); mouse.accepted = false }
    }

    AppNavBar {
        id: bar
        objectName: "futuresCalculatorNavBar"
        width: parent.width
        title: Lt.text("futures_calculator")
    }
    StickyWidgetDelegate {
        id: tabs
        anchors.top: bar.bottom
        width: parent.width
        preferredSize: tabBar.implicitHeight
        FuturesTabBar {
            id: tabBar
            objectName: "futuresCalculatorTabs"
            anchors.fill: parent
            titles: [Lt.text("profit_loss_calculate"), Lt.text("target_price_calculate"), Lt.text("futures_liq_price")]
            currentIndex: root.currentTab
            onTapped: (index) => root.currentTab = index
        }
    }
    Loader {
        id: content
        objectName: "futuresCalculatorContent"
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: root.currentTab === 0 ? profitTab : root.currentTab === 1 ? targetTab : liqTab
    }
    Component { id: profitTab; FuturesCalculatorProfitPage { coinType: root.coinType } }
    Component { id: targetTab; FuturesCalculatorTargetPage { coinType: root.coinType } }
    Component { id: liqTab; FuturesCalculatorForcePricePage { coinType: root.coinType } }
}
