import QtQuick
import QtQuick.Layouts
import App

// The contract tab: the USDT-margined header over the order form and the order book.
Rectangle {
    id: root
    objectName: "contractTabPage"
    property string title: Lt.text("tab_contract")
    property bool showBack: false
    property FuturesContractTabState tabState: FuturesContractTabState {}
    color: AppTheme.colors.bgCommonPrimary

    FuturesHeadMarketWidget {
        id: header
        y: ScreenUtil.statusBarHeight
        width: parent.width
        marketType: root.tabState.marketType
    }
    Flickable {
        objectName: "contractTabBody"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: body.implicitHeight + panelTabs.height + 36
        clip: true
        Item {
            id: body
            x: 12
            y: 8
            width: parent.width - 24
            implicitHeight: Math.max(orderForm.implicitHeight, 360)
            FuturesOrderForm {
                id: orderForm
                width: (body.width - 12) * 0.58
                marketType: root.tabState.marketType
            }
            FuturesOrderBookColumn {
                x: orderForm.width + 12
                width: body.width - x
                height: body.implicitHeight
                marketType: root.tabState.marketType
            }
        }
        FuturesTradeTabWidget {
            id: panelTabs
            x: 12
            y: body.y + body.implicitHeight + 16
            width: body.width
            height: 32
            marketType: root.tabState.marketType
            onTabTapped: (i) => currentIndex = i
        }
    }
}
