import QtQuick
import App
import App.features.finance

// One status list of team orders with pull-down refresh and pull-up loading.
Item {
    id: root
    property alias typeName: binding.typeName
    property alias tag: binding.tag
    // Read only once the tag is set: a first read without it would register an untagged one.
    readonly property var ctrl: binding.tag !== "" ? binding.safeController : null
    objectName: "financeTeamStakingList_" + root.tag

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
                delegate: FinanceTeamStakingItemView {
                    required property var modelData
                    required property int index
                    objectName: "financeTeamStakingItem_" + index
                    width: list.width
                    order: modelData
                    TapHandler { onTapped: root.ctrl.openOrder(parent.index) }
                }
            }
        }
    }
    EmptyDataWidget {
        objectName: root.objectName + "_empty"
        anchors.centerIn: parent
        visible: root.ctrl !== null && root.ctrl.orders.length === 0
    }
}
