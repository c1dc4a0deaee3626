import QtQuick
import App
import App.features.finance

// One member tab: the past earnings of that kind of member over the member cards. It does not
// scroll by itself: the member list page's one scroll view carries it.
Column {
    id: root
    property int type: 1
    // At least this high, so a short tab still fills the page under the tab bar.
    property real minimumHeight: 0
    // Read only once the tag is set: a first read without it would register an untagged one.
    readonly property var ctrl: binding.tag !== "" ? binding.safeController : null
    // The refresh controller this page holds on screen (the page pulls whichever tab is shown).
    property RefreshController attachedRefresh: null
    objectName: "financeMyTeamMemberList_" + root.type

    PageControllerBinding {
        id: binding
        typeName: "FinanceMyTeamMemberListLogic_" + root.type
        tag: "" + root.type
    }

    // A kept tab stays attached while hidden, so a search reaching it refreshes with its header.
    onCtrlChanged: {
        if (root.attachedRefresh)
            root.attachedRefresh.detach()
        root.attachedRefresh = root.ctrl ? root.ctrl.refreshController : null
        if (root.attachedRefresh)
            root.attachedRefresh.attach()
    }
    Component.onDestruction: if (root.attachedRefresh) root.attachedRefresh.detach()

    Item {
        id: content
        width: root.width
        height: Math.max(root.minimumHeight, cards.height)
        Column {
            id: cards
            width: parent.width
            FinanceMyTeamItemHeaderView {
                width: parent.width
                visible: root.ctrl !== null
                title: root.ctrl ? root.ctrl.header.title : ""
                earning: root.ctrl ? root.ctrl.header.earning : ""
                earningValue: root.ctrl ? root.ctrl.header.earningValue : ""
                onTipTapped: root.ctrl.showHeaderTip()
            }
            Repeater {
                model: root.ctrl ? root.ctrl.members : []
                FinanceMyTeamItemListView {
                    required property var modelData
                    required property int index
                    width: cards.width
                    member: modelData
                    objectName: "financeMyTeamItem_" + index
                    onEdit: root.ctrl.editRemark(index)
                    onStakeDetail: root.ctrl.openStakeDetail(index)
                    onTeamStaking: root.ctrl.openTeamStaking(index)
                }
            }
            EmptyDataWidget {
                objectName: root.objectName + "_empty"
                visible: root.ctrl !== null && root.ctrl.members.length === 0 && root.ctrl.refreshController.headerState !== "refreshing"
            }
            LoadFootView {
                objectName: root.objectName + "_footer"
                loadState: root.ctrl ? root.ctrl.refreshController.footerState : "idle"
            }
        }
    }
}
