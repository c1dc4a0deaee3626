import QtQuick
import App
import App.features.trade

// The contract page of the bottom navigation: the tab frame under the status bar. The futures tour
// comes from the account check of the trade body.
Rectangle {
    id: root
    objectName: "contractTabPage"
    property string title: Lt.text("tab_contract")
    property bool showBack: false
    property ContractPageState tabState: ContractPageState {
        onScreen: root.onScreen
    }
    color: AppTheme.colors.bgCommonPrimary

    HomeFuturesPage {
        anchors.fill: parent
        topInset: ScreenUtil.statusBarHeight
        tabState: root.tabState
    }

    // The event-contract lottery may open from here (switching to the event-contract view) while
    // the contract home is on screen with the app in the foreground.
    readonly property bool onScreen: PageVisibility.shown
    onOnScreenChanged: root.onScreen ? EventContractLottery.onContractBusinessHomeVisible()
                                     : EventContractLottery.onContractBusinessHomeHidden()
    Component.onDestruction: EventContractLottery.onContractBusinessHomeHidden()
}
