import QtQuick
import App
import App.features.trade

// The all-orders page's "Orders" tab: pair and side chips, "Cancel All", and the open orders, pulled
// down to reload.
Item {
    id: root
    property CurrentOrderWidgetState state: CurrentOrderWidgetState {}
    /// Set by the tab view: the tab follows the orders only while shown.
    property bool shown: false
    onShownChanged: shown ? state.onVisible() : state.onInvisible()
    Component.onCompleted: if (shown) state.onVisible()

    objectName: "currentOrderWidget"

    Item {
        id: head
        width: parent.width
        height: ScreenUtil.h(40)
        Row {
            x: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(8)
            SpotFilterChip {
                objectName: "openSymbolChip"
                text: root.state.symbolText
                onTap: root.state.openSymbolSelect()
            }
            SpotFilterChip {
                objectName: "directionChip"
                text: root.state.sideText
                onTap: root.state.openDirectionSelect()
            }
        }
        Rectangle {
            objectName: "cancelAllOrders"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            opacity: root.state.shownCount > 0 ? 1 : 0
            enabled: root.state.shownCount > 0
            width: cancelAllText.implicitWidth + ScreenUtil.w(20)
            height: ScreenUtil.h(24)
            radius: ScreenUtil.r(24)
            color: AppTheme.colors.pageTertiary
            Text {
                id: cancelAllText
                anchors.centerIn: parent
                text: Lt.text("spot_cancel_all")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(12)
            }
            MouseArea { anchors.fill: parent; onClicked: root.state.cancelAllOrder() }
        }
    }

    SpotTraderListShimmerWidget {
        anchors.top: head.bottom
        visible: root.state.isLoading
        width: parent.width
    }

    PullToRefresh {
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !root.state.isLoading
        controller: root.state.refreshController
        ListView {
            id: list
            objectName: "currentOrderList"
            anchors.fill: parent
            model: root.state.model
            currentIndex: -1
            highlightFollowsCurrentItem: false
            delegate: Item {
                required property var item
                width: list.width
                height: row.implicitHeight + ScreenUtil.h(12)
                CurrentOrderItem {
                    id: row
                    objectName: "allOrdersRow"
                    x: ScreenUtil.w(16); y: ScreenUtil.h(12)
                    width: parent.width - 2 * ScreenUtil.w(16)
                    row: item
                    onCancel: (orderId) => root.state.cancelOrder(orderId)
                    onModify: (r) => SpotOrderDialogs.showModifyOrderDialog(r.origQty || "", r.price || "", false, r, root.state)
                }
            }
            EmptyDataWidget {
                objectName: "noOrders"
                visible: list.count === 0 && !root.state.loadFailed
                message: Lt.text("no_orders")
            }
            // The orders could not be fetched: said so in the list's place.
            ErrorDataWidget {
                objectName: "ordersLoadFailed"
                visible: list.count === 0 && root.state.loadFailed
            }
        }
    }
}
