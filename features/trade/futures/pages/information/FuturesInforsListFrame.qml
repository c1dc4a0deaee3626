import QtQuick
import App
import App.features.trade

// What the contract information tabs share: ten placeholder rows until the first answer, then the
// contract header over the pull-to-refresh list (its rows, or the empty-data row) with a
// back-to-top button.
Item {
    id: root
    property QtObject listState
    property Component shimmer
    /// The list's delegate: it takes `modelData`, the row's map.
    property Component rowDelegate
    readonly property var rows: root.listState ? root.listState.rows : []

    Column {
        objectName: "infoShimmer"
        visible: root.listState.isWaitingLoad
        width: parent.width
        Repeater {
            model: 10
            delegate: Loader { width: root.width; sourceComponent: root.shimmer }
        }
    }
    FuturesInforsScreenView {
        id: head
        visible: !root.listState.isWaitingLoad
        width: parent.width
        listState: root.listState
    }
    PullToRefresh {
        id: pull
        visible: !root.listState.isWaitingLoad
        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        controller: root.listState.refresher
        enablePullUp: root.listState.pages && root.listState.hasNextPage
        ListView {
            id: list
            objectName: "infoList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: root.rows
            delegate: root.rowDelegate
            header: Item {
                width: list.width
                height: root.rows.length === 0 ? empty.implicitHeight : 0
                EmptyDataWidget { id: empty; objectName: "infoEmpty"; visible: root.rows.length === 0 }
            }
            footer: Item { width: 1; height: ScreenUtil.bottomSafeInset }
        }
    }
    BackToTopWidget { flickable: list }
}
