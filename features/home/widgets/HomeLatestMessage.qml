import QtQuick
import App
import App.features.home

// The newest official message for signed-in users: a chat card (avatar, badge, name, time and the
// preview, with the mention mark for a group) or a letter card (the category's icon and name).
// A tap opens the chat or the letter list; the cross slides the strip away until the next start
// or sign-out.
Item {
    id: root

    property HomeController home: null
    readonly property var message: root.home ? root.home.messages.displayedLatestMessage : ({})
    readonly property bool chat: root.message.kind === "im"
    readonly property bool dark: AppTheme.isDarkMode
    readonly property color nameColor: root.chat && root.message.tone === "vip" ? "#EB9D00" : "#00BDDE"

    objectName: "homeLatestMessage"
    clip: true
    visible: !!root.home && root.home.isLogin && root.home.messages.showLatestMessage && !!root.message.kind
    implicitHeight: visible ? 48 + 24 : 0

    // A new message slides up from half its height below while it fades in.
    onMessageChanged: if (root.visible && card.shownKey !== (root.message.key || "")) {
        card.shownKey = root.message.key || ""
        enter.restart()
    }

    Rectangle {
        id: card
        property string shownKey: ""
        property real shift: 0
        property real fade: 1

        objectName: "homeLatestMessageCard"
        x: 16
        y: (root.home && root.home.messages.latestMessageClosing ? -height / 2 : 0) + card.shift
        opacity: root.home && root.home.messages.latestMessageClosing ? 0.5 : card.fade
        Behavior on y { enabled: !enter.running; NumberAnimation { duration: 200 } }
        Behavior on opacity { enabled: !enter.running; NumberAnimation { duration: 200 } }
        width: parent.width - 32
        height: 48
        radius: ScreenUtil.r(root.chat ? 12 : 8)
        color: !root.chat ? AppTheme.colors.bg2
             : root.message.tone === "vip" ? "#0DFE9722"
             : root.message.tone === "service" ? "#0D00BDDE"
             : AppTheme.colors.bg2

        ParallelAnimation {
            id: enter
            NumberAnimation { target: card; property: "shift"; from: card.height / 2; to: 0; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { target: card; property: "fade"; from: 0.5; to: 1; duration: 200; easing.type: Easing.OutCubic }
        }

        MouseArea {
            objectName: "homeLatestMessageBody"
            anchors.fill: parent
            onClicked: root.home.messages.openLatestMessage()
        }

        // Avatar (chat) or the letter kind's icon, in a 32 circle.
        Rectangle {
            id: avatar
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 32; height: 32
            radius: 16
            clip: true
            color: root.chat && !root.message.isGroup ? AppTheme.colors.bg2 : (root.dark ? "#1F2023" : "#E8E9EC")
            NetWorkImage {
                objectName: "homeLatestMessageAvatar"
                visible: root.chat && !!root.message.faceUrl
                anchors.fill: parent
                radius: 16
                url: root.chat ? (root.message.faceUrl || "") : ""
            }
            ThemedImage {
                objectName: "homeLatestMessageAvatarIcon"
                visible: !root.chat || !root.message.faceUrl
                anchors.centerIn: parent
                width: root.chat && !root.message.isGroup ? 18 : 20
                height: width
                source: !root.chat ? "assets/images/message/" + root.message.icon + (root.dark ? "_dark" : "") + ".svg"
                      : root.message.isGroup ? (root.dark ? "assets/images/message/icon_group_dark.svg" : "assets/images/message/icon_group.svg")
                      : "assets/images/user_header.svg"
                tint: root.chat && !root.message.isGroup ? "#808080" : "transparent"
            }
        }

        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 8
            anchors.right: close.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Item {
                width: parent.width
                height: nameLine.implicitHeight
                Row {
                    id: header
                    width: parent.width - time.implicitWidth - 8
                    spacing: 4
                    VipOfficialBadge {
                        objectName: "homeLatestMessageBadge"
                        visible: root.chat
                        anchors.verticalCenter: parent.verticalCenter
                        type: root.chat ? root.message.badge : "official"
                    }
                    StyledText {
                        id: nameLine
                        objectName: "homeLatestMessageName"
                        width: Math.min(implicitWidth, header.width - (root.chat ? 40 : 0))
                        elide: Text.ElideRight
                        text: root.chat ? (root.message.name || "") : (root.message.title || "")
                        weight: "medium"
                        pixelSize: ScreenUtil.sp(13)
                        color: root.nameColor
                    }
                }
                StyledText {
                    id: time
                    objectName: "homeLatestMessageTime"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.message.time || ""
                    pixelSize: ScreenUtil.sp(11)
                    color: AppTheme.colors.textSecondary
                }
            }
            Row {
                width: parent.width
                StyledText {
                    id: mention
                    objectName: "homeLatestMessageMention"
                    visible: root.chat && !!root.message.mention
                    text: root.chat ? (root.message.mention || "") : ""
                    pixelSize: ScreenUtil.sp(12)
                    color: "#00D9FF"
                }
                StyledText {
                    objectName: "homeLatestMessageTitle"
                    width: parent.width - (mention.visible ? mention.implicitWidth : 0)
                    elide: Text.ElideRight
                    text: root.chat ? (root.message.preview || "") : (root.message.text || "")
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textPrimary
                }
            }
        }

        Item {
            id: close
            objectName: "homeLatestMessageClose"
            anchors.right: parent.right
            width: 36; height: 48
            ThemedImage {
                anchors.centerIn: parent
                width: 12; height: 12
                source: "assets/images/home/icon_close.svg"
                tint: AppTheme.colors.textSecondary
            }
            MouseArea { anchors.fill: parent; onClicked: root.home.messages.closeLatestMessage() }
        }
    }
}
