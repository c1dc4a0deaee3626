import QtQuick
import QtQuick.Layouts
import App

// The contract tab: "USDT-M" holds the USDT-margined trade body (header, positions and orders) with
// the order form and the order book in its form slot; a signed-in user whose entry is on also gets
// "Event Contract". Both pages stay alive while the other is selected.
Rectangle {
    id: root
    objectName: "contractTabPage"
    property string title: Lt.text("tab_contract")
    property bool showBack: false
    property FuturesContractTabState tabState: FuturesContractTabState {
        onScreen: root.visible
    }
    color: AppTheme.colors.bgCommonPrimary

    AppTabController {
        id: tabs
        objectName: "contractTabFrame"
        anchors.fill: parent
        topInset: ScreenUtil.statusBarHeight
        tabControl: root.tabState.tabControl
        titles: root.tabState.eventTabShown ? [Lt.text("futures_u_market"), Lt.text("event_contract_title")]
                                            : [Lt.text("futures_u_market")]
        pages: [usdtPage, eventContractPage]
    }

    Component {
        id: usdtPage
        Item {
            HomeFuturesPageList {
                id: body
                objectName: "contractTabBody"
                anchors.fill: parent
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
        }
    }

    Component {
        id: eventContractPage
        EventContractTabEntry {
            objectName: "contractTabEventContract"
        }
    }

    // The futures tour, once per device, after the first frame.
    QtObject { Component.onCompleted: UserIntro.show("future", root) }
}
