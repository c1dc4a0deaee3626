import QtQuick
import App
import App.features.trade

// The order-history tab: pair and other-filter chips, "Hide Cancelled/Expired", and the finished
// orders page by page (pull down reloads, pull up loads the next page).
Item {
    id: root
    property HistoryOrderWidgetState state: HistoryOrderWidgetState {}
    property ScreenController screenController: null
    property bool shown: false
    onScreenControllerChanged: state.screenController = screenController
    onShownChanged: shown ? state.onVisible() : state.onInvisible()
    Component.onCompleted: {
        state.screenController = screenController
        if (shown)
            state.onVisible()
    }

    objectName: "historyOrderWidget"

    Connections {
        target: root.state
        function onFilterRequested() { root.state.openFilterSheet() }
    }

    Column {
        id: head
        width: parent.width
        Row {
            x: ScreenUtil.w(16)
            height: ScreenUtil.h(40)
            spacing: ScreenUtil.w(16)
            SpotFilterChip {
                arrow: "assets/images/trade/icon_arrow_down.svg"
                objectName: "historySymbolChip"
                anchors.verticalCenter: parent.verticalCenter
                text: root.state.symbolText
                onTap: root.state.openSymbolSelect()
            }
            SpotFilterChip {
                arrow: "assets/images/trade/icon_arrow_down.svg"
                objectName: "historyOtherChip"
                anchors.verticalCenter: parent.verticalCenter
                text: root.state.sideText
                onTap: root.state.openFilter()
            }
        }
        Rectangle { width: parent.width; height: 1; color: AppTheme.colors.dividerColor }
        Item {
            width: parent.width
            height: ScreenUtil.h(36)
            AppCheckboxView {
                objectName: "hideCancelled"
                x: ScreenUtil.w(16)
                anchors.verticalCenter: parent.verticalCenter
                checked: root.state.hideCancelled
                label: Lt.text("spot_hide_cancel")
                onChanged: (v) => root.state.hideCancelled = v
            }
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
        enablePullUp: true
        controller: root.state.refreshController
        ListView {
            id: list
            objectName: "historyOrderList"
            anchors.fill: parent
            model: root.state.model
            currentIndex: -1
            highlightFollowsCurrentItem: false
            delegate: Item {
                required property var item
                width: list.width
                height: row.implicitHeight + ScreenUtil.h(12)
                HistoryOrderItem {
                    id: row
                    objectName: "historyOrderRow"
                    x: ScreenUtil.w(16); y: ScreenUtil.h(12)
                    width: parent.width - 2 * ScreenUtil.w(16)
                    row: item
                    onTapped: (r) => Router.push("/trade/spot/orderDetail", { order: r.raw })
                }
            }
            EmptyDataWidget {
                objectName: "noOrders"
                visible: list.count === 0
                message: Lt.text("no_orders")
            }
        }
    }
}
