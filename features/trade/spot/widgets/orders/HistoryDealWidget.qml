import QtQuick
import App
import App.features.trade

// The fills tab: pair and other-filter chips and the user's fills, 20 a page.
Item {
    id: root
    property HistoryDealWidgetState state: HistoryDealWidgetState {}
    property ScreenController screenController: null
    property bool shown: false
    onScreenControllerChanged: state.screenController = screenController
    onShownChanged: shown ? state.onVisible() : state.onInvisible()
    Component.onCompleted: {
        state.screenController = screenController
        if (shown)
            state.onVisible()
    }

    objectName: "historyDealWidget"

    Connections {
        target: root.state
        function onFilterRequested() { root.state.openFilterSheet() }
    }

    Row {
        id: head
        x: ScreenUtil.w(16)
        height: ScreenUtil.h(40)
        spacing: ScreenUtil.w(16)
        SpotFilterChip {
            arrow: "assets/images/trade/icon_arrow_down.svg"
            objectName: "dealSymbolChip"
            anchors.verticalCenter: parent.verticalCenter
            text: root.state.symbolText
            onTap: root.state.openSymbolSelect()
        }
        SpotFilterChip {
            arrow: "assets/images/trade/icon_arrow_down.svg"
            objectName: "dealOtherChip"
            anchors.verticalCenter: parent.verticalCenter
            text: root.state.sideText
            onTap: root.state.openFilter()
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
            objectName: "historyDealList"
            anchors.fill: parent
            model: root.state.model
            currentIndex: -1
            highlightFollowsCurrentItem: false
            delegate: Item {
                required property var item
                width: list.width
                height: row.implicitHeight + ScreenUtil.h(12)
                RavuHistoryDealItem {
                    id: row
                    objectName: "historyDealRow"
                    x: ScreenUtil.w(16); y: ScreenUtil.h(12)
                    width: parent.width - 2 * ScreenUtil.w(16)
                    row: item
                }
            }
            EmptyDataWidget {
                objectName: "noDeals"
                visible: list.count === 0
                message: Lt.text("no_orders")
            }
        }
    }
}
