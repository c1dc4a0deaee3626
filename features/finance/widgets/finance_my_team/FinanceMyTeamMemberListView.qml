import QtQuick
import App
import App.features.finance

// One member tab: the past earnings of that kind of member over the member cards.
Item {
    id: root
    property int type: 1
    // Read only once the tag is set: a first read without it would register an untagged one.
    readonly property var ctrl: binding.tag !== "" ? binding.safeController : null
    objectName: "financeMyTeamMemberList_" + root.type

    PageControllerBinding {
        id: binding
        typeName: "FinanceMyTeamMemberListLogic_" + root.type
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
                header: FinanceMyTeamItemHeaderView {
                    width: list.width
                    title: root.ctrl.header.title
                    earning: root.ctrl.header.earning
                    earningValue: root.ctrl.header.earningValue
                    onTipTapped: root.ctrl.showHeaderTip()
                }
                delegate: FinanceMyTeamItemListView {
                    required property var modelData
                    required property int index
                    width: list.width
                    member: modelData
                    objectName: "financeMyTeamItem_" + index
                    onEdit: root.ctrl.editRemark(index)
                    onStakeDetail: root.ctrl.openStakeDetail(index)
                    onTeamStaking: root.ctrl.openTeamStaking(index)
                }
            }
        }
    }
    EmptyDataWidget {
        objectName: root.objectName + "_empty"
        anchors.centerIn: parent
        visible: root.ctrl !== null && root.ctrl.members.length === 0 && root.ctrl.refreshController.headerState !== "refreshing"
    }
}
