import QtQuick
import QtQuick.Layouts
import App

// The contract tab: the USDT-margined trade body (header, positions and orders) with the order form and
// the order book in its form slot.
Rectangle {
    id: root
    objectName: "contractTabPage"
    property string title: Lt.text("tab_contract")
    property bool showBack: false
    property FuturesContractTabState tabState: FuturesContractTabState {}
    color: AppTheme.colors.bgCommonPrimary

    HomeFuturesPageList {
        id: body
        objectName: "contractTabBody"
        y: ScreenUtil.statusBarHeight
        width: parent.width
        height: parent.height - y
        marketType: root.tabState.marketType
        orderFormHeight: formArea.implicitHeight + 16
    }
    Item {
        id: formArea
        objectName: "contractTabForm"
        parent: body.orderFormSlot
        x: 12
        y: 8
        width: parent ? parent.width - 24 : 0
        implicitHeight: Math.max(orderForm.implicitHeight, 360)
        FuturesOrderForm {
            id: orderForm
            width: (formArea.width - 12) * 0.58
            marketType: root.tabState.marketType
        }
        FuturesOrderBookColumn {
            x: orderForm.width + 12
            width: formArea.width - x
            height: formArea.implicitHeight
            marketType: root.tabState.marketType
        }
    }

    // The event-contract lottery may open from here (switching to the event-contract view) while
    // the contract home is on screen with the app in the foreground.
    readonly property bool onScreen: root.visible && Qt.application.state !== Qt.ApplicationSuspended
                                     && Qt.application.state !== Qt.ApplicationHidden
    onOnScreenChanged: root.onScreen ? EventContractLottery.onContractBusinessHomeVisible()
                                     : EventContractLottery.onContractBusinessHomeHidden()
    Component.onDestruction: EventContractLottery.onContractBusinessHomeHidden()

    // The futures tour, once per device, after the first frame.
    QtObject { Component.onCompleted: UserIntro.show("future", root) }
}
