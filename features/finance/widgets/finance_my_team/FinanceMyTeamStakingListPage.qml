import QtQuick
import App
import App.features.finance

// One tab of a member's team: staking rows for types 1 and 2, registration cards for type 3.
Item {
    id: root
    property int type: 1
    // Read only once the tag is set: a first read without it would register an untagged one.
    readonly property var ctrl: binding.tag !== "" ? binding.safeController : null
    objectName: "financeMyTeamStakingList_" + root.type

    PageControllerBinding {
        id: binding
        typeName: "FinanceMyTeamStakingListLogic_" + root.type
        tag: "" + root.type
    }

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
                model: root.ctrl.members
                delegate: Loader {
                    id: row
                    required property var modelData
                    required property int index
                    width: list.width
                    sourceComponent: root.type === 3 ? unstaked : staking
                    Component { id: staking; FinanceTeamStakingView { member: row.modelData; objectName: "financeTeamStakingView_" + row.index; onTapped: root.ctrl.openDetail(row.index) } }
                    Component { id: unstaked; FinanceTeamUnStakedView { member: row.modelData; objectName: "financeTeamUnStakedView_" + row.index } }
                }
            }
        }
    }
    EmptyDataWidget {
        objectName: root.objectName + "_empty"
        anchors.centerIn: parent
        visible: root.ctrl !== null && root.ctrl.members.length === 0
    }
}
