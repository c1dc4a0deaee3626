import QtQuick
import App

// The chat kit's profile of one user: avatar, name, UID (copyable) and a way back to the chat.
BasePage {
    id: page

    property string userID
    readonly property alias ctl: profile

    objectName: "chatUserProfilePage"

    ChatProfileState { id: profile }

    Component.onCompleted: profile.startUser(page.userID)

    appBar: Component {
        CommonAppBar {
            title: ""
        }
    }

    Column {
        x: 16
        width: parent.width - 32
        spacing: 12
        Item { width: 1; height: 12 }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            radius: 36
            color: AppTheme.colors.bgCommonSecondary
            NetImageWidget {
                visible: profile.faceUrl.length > 0
                anchors.fill: parent
                url: profile.faceUrl
                cornerRadius: 36
            }
            StyledText {
                visible: profile.faceUrl.length === 0
                anchors.centerIn: parent
                text: profile.name.substring(0, 1).toUpperCase()
                pixelSize: ScreenUtil.sp(24)
                color: AppTheme.colors.textSecondary
            }
        }
        StyledText {
            objectName: "profileName"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: profile.name
            weight: "bold"
            pixelSize: ScreenUtil.sp(18)
            elide: Text.ElideRight
            color: AppTheme.colors.textPrimary
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            StyledText {
                objectName: "profileUid"
                text: "UID: " + profile.idText
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textTertiary
            }
            CustomInkWell {
                objectName: "profileCopy"
                width: 14
                height: 14
                onTap: profile.copyId()
                ThemedImage {
                    anchors.fill: parent
                    source: "assets/images/message/icon_copy.svg"
                    tint: AppTheme.colors.textTertiary
                }
            }
        }
        Item { width: 1; height: 12 }
        Rectangle {
            objectName: "profileSendMessage"
            width: parent.width
            height: 44
            radius: 22
            color: AppTheme.colors.btnPrimary
            StyledText {
                anchors.centerIn: parent
                text: "Send Message"
                weight: "medium"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textOnBtn
            }
            MouseArea {
                anchors.fill: parent
                onClicked: profile.sendMessage()
            }
        }
    }
}
