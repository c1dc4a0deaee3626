import QtQuick
import App

// "/home/message/joinGroupPage" ({"code": short link}): the invited group's picture, name and
// member count, whether the user is already in it, and the button that joins it or opens its chat.
BasePage {
    id: page

    property var routeArguments: ({})
    readonly property alias ctl: join

    objectName: "joinGroupPage"

    JoinGroupPageState { id: join }

    Component.onCompleted: join.start(page.routeArguments)

    appBar: Component {
        CommonAppBar {
            title: ""
        }
    }

    Column {
        objectName: "joinGroupBody"
        visible: !join.loading
        x: 24
        width: parent.width - 48
        Item { width: 1; height: 24 }
        Rectangle {
            objectName: "joinGroupAvatar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 104
            radius: 12
            color: AppTheme.colors.bg2
            NetImageWidget {
                visible: join.faceUrl.length > 0
                anchors.fill: parent
                url: join.faceUrl
                radius: 12
            }
            ThemedImage {
                objectName: "joinGroupIcon"
                visible: join.faceUrl.length === 0
                anchors.centerIn: parent
                width: 104 * 2 / 3
                height: 104 * 2 / 3
                source: AppTheme.isDarkMode ? "assets/images/message/icon_group_dark.svg" : "assets/images/message/icon_group.svg"
            }
        }
        Item { width: 1; height: 16 }
        StyledText {
            objectName: "joinGroupName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: join.groupName
            weight: "semiBold"
            pixelSize: 18
            elide: Text.ElideRight
            color: AppTheme.colors.textPrimary
        }
        Item { width: 1; height: 6 }
        StyledText {
            objectName: "joinGroupCount"
            visible: join.memberCountText.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: join.memberCountText
            pixelSize: 14
            color: AppTheme.colors.textPrimary
            opacity: 0.6
        }
        Item { width: 1; height: 30 }
        StyledText {
            objectName: "alreadyInGroup"
            visible: join.inGroup
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: Lt.text("already_in_group_click")
            pixelSize: 14
            color: AppTheme.colors.textPrimary
            opacity: 0.6
        }
        Item { width: 1; height: join.inGroup ? 16 : 0 }
        Rectangle {
            id: button
            objectName: "joinGroupButton"
            readonly property bool enabled: join.canPress
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(200, buttonLabel.implicitWidth + 40)
            height: Math.max(44, buttonLabel.implicitHeight + 24)
            radius: height / 2
            color: enabled ? AppTheme.colors.btnPrimary : AppTheme.colors.btnPrimaryDisabled
            StyledText {
                id: buttonLabel
                objectName: "joinGroupButtonLabel"
                anchors.centerIn: parent
                text: join.inGroup ? Lt.text("enter_group_chat") : Lt.text("join_group_chat")
                weight: "semiBold"
                pixelSize: 16
                color: AppTheme.colors.textOnBtn
            }
            MouseArea {
                anchors.fill: parent
                enabled: button.enabled
                onClicked: join.press()
            }
        }
    }
}
