import QtQuick
import App

// The contract tab's frame: "USDT-M" holds the USDT-margined trade body with the order form and
// the order book in its form slot; "Event Contract" comes while `tabState` offers it. Both pages
// stay alive while the other is selected.
AppTabController {
    id: frame
    property ContractPageState tabState: null
    objectName: "contractTabFrame"
    tabControl: frame.tabState ? frame.tabState.tabControl : null
    titles: frame.tabState && frame.tabState.eventTabShown
            ? [Lt.text("futures_u_market"), Lt.text("event_contract_title")] : [Lt.text("futures_u_market")]
    pages: [usdtPage, eventContractPage]

    Component {
        id: usdtPage
        Item {
            HomeFuturesPageList {
                id: body
                objectName: "contractTabBody"
                anchors.fill: parent
                marketType: frame.tabState ? frame.tabState.marketType : 2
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
                FuturesTradeFormStackWidget {
                    id: orderForm
                    width: (formArea.width - 12) * 0.58
                    marketType: body.marketType
                    Binding { target: orderForm.form.buttons; property: "pageVisible"; value: body.pageShown }
                }
                FuturesTradeBookStackWidget {
                    x: orderForm.width + 12
                    width: formArea.width - x
                    height: formArea.implicitHeight
                    marketType: body.marketType
                }
            }
            // The contract's minimum order over the keyboard while the quantity is typed.
            Loader {
                objectName: "futuresMinHintBar"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: ScreenUtil.w(40)
                active: FutruesContractInputHintModel.barShown
                visible: active
                sourceComponent: FuturesContractInputHintWidget {}
            }
        }
    }

    Component {
        id: eventContractPage
        EventContractTabEntry {
            objectName: "contractTabEventContract"
        }
    }
}
