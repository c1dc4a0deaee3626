import QtQuick
import App
import App.features.ai

// The Historical Pledges tab: ended pledges, 20 a page, without selection.
Item {
    id: root
    property QtObject ctrl: null
    objectName: "veVozPledgeHistoryPage"
    readonly property var rows: ctrl ? ctrl.historyRows : []

    VeVozPledgeFilterBar { id: bar; controller: root.ctrl; scope: 2 }

    EmptyDataWidget {
        objectName: "historyEmpty"
        anchors.top: bar.bottom
        visible: root.rows.length === 0
        topSpace: 40
    }

    PullToRefresh {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: root.rows.length > 0
        enablePullUp: true
        controller: root.ctrl ? root.ctrl.historyRefreshController : null
        onRefresh: root.ctrl.refreshList(2)
        onLoadMore: root.ctrl.loadMoreList(2)
        ListView {
            id: list
            objectName: "historyList"
            anchors.fill: parent
            clip: true
            spacing: 8
            model: root.rows
            delegate: VeVozPledgeOrderItem {
                required property var modelData
                required property int index
                objectName: "historyPledge_" + index
                x: 16
                width: list.width - 32
                orderSummary: modelData.summary !== undefined ? modelData.summary : null
                fallbackTitle: modelData.fallbackTitle
                extraRows: modelData.extraRows
                onOpenDetail: function(orderId, productId) { root.ctrl.openOrderDetail(orderId, productId) }
            }
        }
    }
}
