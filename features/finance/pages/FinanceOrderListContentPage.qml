import QtQuick
import App
import App.features.finance

// One status tab's orders with pull-down refresh and pull-up loading.
Item {
    id: root
    property alias typeName: binding.typeName
    property alias tag: binding.tag
    readonly property var ctrl: binding.safeController
    objectName: "financeOrderList_" + root.tag

    PageControllerBinding { id: binding }

    Loader {
        anchors.fill: parent
        active: root.ctrl !== null
        sourceComponent: PullToRefresh {
            controller: root.ctrl.refreshController
            enablePullUp: true
            ListView {
                id: list
                objectName: root.objectName + "_view"
                anchors.fill: parent
                boundsBehavior: Flickable.DragOverBounds
                model: root.ctrl.orders
                delegate: FinanceOrderListTile {
                    required property var modelData
                    required property int index
                    width: list.width
                    order: modelData
                    onTapped: root.ctrl.openDetail(index)
                    onReorder: root.ctrl.reorder(index)
                    onTip: (title, text) => root.ctrl.showTip(title, text)
                }
            }
        }
    }
    EmptyDataWidget {
        objectName: root.objectName + "_empty"
        anchors.centerIn: parent
        visible: root.ctrl !== null && root.ctrl.orders.length === 0 && root.ctrl.refreshController.headerState !== "refreshing"
    }
}
