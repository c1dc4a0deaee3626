import QtQuick
import App
import App.features.trade
import App.features.account

// The open orders under the trade form: the hide-other-pairs box and "Cancel All", then one row per
// shown order; the sign-in placeholder when nobody is signed in.
Item {
    id: root
    property SpotTradePageState pageState: null
    property SpotTradeCurrentOrderingState listState: SpotTradeCurrentOrderingState { pageState: root.pageState }
    readonly property int ordersCount: root.listState.ordersCount

    function openModify(row) {
        SpotOrderDialogs.showModifyOrderDialog(row.origQty || "", row.price || "",
            !!root.pageState && row.symbol === root.pageState.symbol, row, root.listState,
            root.pageState ? root.pageState.tickersChangeController : null,
            root.pageState ? root.pageState.lastPrice : "")
    }

    objectName: "spotTradeCurrentOrdering"
    clip: true
    // Grows with its rows: the trade page scrolls as a whole.
    implicitHeight: head.height + (root.listState.signedIn ? Math.max(list.contentHeight, ScreenUtil.h(120)) : 0)

    Item {
        id: head
        width: root.width
        height: root.listState.signedIn ? ScreenUtil.h(36) : signedOut.implicitHeight
        Item {
            visible: root.listState.signedIn
            anchors.fill: parent
            AppCheckboxView {
                objectName: "hideOtherPairs"
                anchors.left: parent.left
                anchors.leftMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                iconSize: ScreenUtil.w(14)
                gap: 4
                checked: root.listState.hideOtherPairs
                label: Lt.text("spot_hidden_other_symbol")
                onChanged: (v) => root.listState.hideOtherPairs = v
            }
            Rectangle {
                objectName: "cancelAllOrders"
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                opacity: root.listState.shownCount > 0 ? 1 : 0
                enabled: root.listState.shownCount > 0
                width: cancelAllText.implicitWidth + ScreenUtil.w(20)
                height: ScreenUtil.h(24)
                radius: height / 2
                color: AppTheme.colors.pageTertiary
                Text {
                    id: cancelAllText
                    anchors.centerIn: parent
                    text: Lt.text("spot_cancel_all")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                MouseArea { anchors.fill: parent; onClicked: root.listState.cancelAll() }
            }
        }
        EmptyNoLoginWidget {
            id: signedOut
            visible: !root.listState.signedIn
            width: parent.width
        }
    }
    ListView {
        id: list
        objectName: "openOrdersList"
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: root.width
        visible: root.listState.signedIn
        model: root.listState.signedIn ? root.listState.model : null
        currentIndex: -1
        highlightFollowsCurrentItem: false
        delegate: Item {
            required property var item
            width: list.width
            height: row.implicitHeight + ScreenUtil.h(12)
            CurrentOrderItem {
                id: row
                objectName: "openOrderRow"
                x: ScreenUtil.w(16); y: ScreenUtil.h(12)
                width: parent.width - 2 * ScreenUtil.w(16)
                row: item
                tappable: true
                onTapped: (symbol) => root.listState.symbolTap(symbol)
                onCancel: (orderId) => root.listState.cancelOrder(orderId)
                onModify: (r) => root.openModify(r)
            }
        }
        EmptyDataWidget {
            objectName: "noOrders"
            visible: root.listState.shownCount === 0
            width: list.width
            topSpace: ScreenUtil.h(16)
            bottomSpace: ScreenUtil.h(16)
            message: Lt.text("no_orders")
        }
    }
}
