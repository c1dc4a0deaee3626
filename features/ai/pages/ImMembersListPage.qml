import QtQuick
import App
import App.features.ai

// "/ravu/im/imMembersListPage" ({"groupInfo", "memberInfoList"}): the group's members, owner first,
// searchable; the owner and administrators manage members from a sheet.
BasePage {
    id: page

    property var routeArguments: ({})
    readonly property var ctl: page.controller

    objectName: "imMembersListPage"

    controllerType: "ImMembersListController"
    deleteOnClose: true

    Component.onCompleted: page.ctl.start(page.routeArguments)

    appBar: Component {
        CommonAppBar {
            title: Lt.text("im_text_8")
            leading: Component { NewBackButton {} }
            action: Component {
                ImAddAction {
                    objectName: "membersAdd"
                    visible: page.ctl.isAdmin || page.ctl.isOwner
                    onTapped: page.ctl.openAddMember()
                }
            }
        }
    }

    SearchBox {
        id: search
        objectName: "membersSearch"
        x: 16
        y: ScreenUtil.h(8)
        width: parent.width - 32
        height: 32
        inputMethodHints: Qt.ImhNoPredictiveText
        textInputAction: Qt.EnterKeySearch
        onChanged: (text) => page.ctl.filterUsers(text)
        onClear: page.ctl.filterUsers("")
    }

    ListView {
        id: list
        objectName: "membersList"
        anchors.top: search.bottom
        anchors.topMargin: ScreenUtil.h(8)
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: page.ctl.shown
        delegate: ImMemberRow {
            required property var modelData
            required property int index
            objectName: "memberRow_" + modelData.userID
            width: list.width
            member: modelData
            uidText: modelData.uidText
            trailing: Component {
                ExImage { name: "chevronRight" }
            }
            onAvatarTapped: page.ctl.tapRow(index, true)
            onTapped: page.ctl.tapRow(index, false)
        }
    }
    ImMembersEmpty {
        objectName: "membersEmpty"
        anchors.top: search.bottom
        anchors.topMargin: ScreenUtil.h(80)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: list.count === 0
    }
}
