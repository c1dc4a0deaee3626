import QtQuick
import App
import App.features.ai

// "/ravu/im/imMutedMembersListPage" ({"groupInfo", "memberInfoList"}): the members muted when the
// list was read, with the time left; a row opens the sheet that lifts the mute.
BasePage {
    id: page

    property var routeArguments: ({})
    readonly property var ctl: page.controller

    objectName: "imMutedMembersListPage"
    controllerType: "ImMutedMembersListController"
    deleteOnClose: true

    Component.onCompleted: page.ctl.start(page.routeArguments)

    appBar: Component {
        CommonAppBar {
            title: Lt.text("im_text_5")
            leading: Component { NewBackButton {} }
        }
    }

    SearchBox {
        id: search
        objectName: "mutedSearch"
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
        objectName: "mutedList"
        anchors.top: search.bottom
        anchors.topMargin: ScreenUtil.h(8)
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        model: page.ctl.shown
        delegate: ImMemberRow {
            id: row
            required property var modelData
            objectName: "mutedRow_" + modelData.userID
            width: list.width
            member: modelData
            uidText: modelData.userID
            nameMaxWidth: ScreenUtil.screenWidth * 0.4
            trailing: Component {
                Row {
                    spacing: ScreenUtil.w(6)
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        StyledText {
                            objectName: "mutedLeft"
                            anchors.right: parent.right
                            text: row.modelData.leftText
                            pixelSize: ScreenUtil.sp(13)
                            color: "#FECA39"
                        }
                        StyledText {
                            anchors.right: parent.right
                            text: Lt.text("im_text_1")
                            pixelSize: ScreenUtil.sp(11)
                            color: AppTheme.colors.textTertiary
                        }
                    }
                    ExImage { anchors.verticalCenter: parent.verticalCenter; name: "chevronRight" }
                }
            }
            onAvatarTapped: tapped()
            onTapped: page.ctl.openSheet(modelData)
        }
    }
    ImMembersEmpty {
        objectName: "mutedEmpty"
        anchors.top: search.bottom
        anchors.topMargin: ScreenUtil.h(80)
        anchors.horizontalCenter: parent.horizontalCenter
        visible: list.count === 0
    }
}
