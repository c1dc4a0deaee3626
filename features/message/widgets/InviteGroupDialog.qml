import QtQuick
import App

// The group invitation: a poster (group picture and name, the inviter, a QR code of the invitation
// address) above the share sheet (save, copy the link, Telegram, X, more).
Item {
    id: root
    // Its own veil: black 60 % light, grey #333333 at 93 % dark (the overlay frame reads it).
    readonly property color barrierColor: AppTheme.isDarkMode ? "#EE333333" : "#99000000"

    property string faceUrl
    property string groupName
    property string shortLink
    property string inviterName

    objectName: "inviteGroupDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    InviteGroupDialogState {
        id: invite
        faceUrl: root.faceUrl
        groupName: root.groupName
        shortLink: root.shortLink
        inviterName: root.inviterName
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.isDarkMode ? Qt.rgba(0.2, 0.2, 0.2, 0.93) : Qt.rgba(0, 0, 0, 0.6)
        MouseArea {
            anchors.fill: parent
            onClicked: Router.closeDialog()
        }
    }

    Rectangle {
        id: poster
        objectName: "invitePoster"
        x: ScreenUtil.w(40)
        y: Math.max(12, (root.height - 660) / 2)
        width: root.width - 2 * ScreenUtil.w(40)
        height: posterColumn.implicitHeight
        color: "black"
        MouseArea { anchors.fill: parent }
        Column {
            id: posterColumn
            width: parent.width
            Item { width: 1; height: 30 }
            Rectangle {
                objectName: "inviteGroupFace"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                radius: 24
                color: AppTheme.colors.bg2
                NetImageWidget {
                    visible: root.faceUrl.length > 0
                    anchors.fill: parent
                    url: root.faceUrl
                    radius: 24
                }
                ThemedImage {
                    objectName: "inviteGroupIcon"
                    visible: root.faceUrl.length === 0
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    source: AppTheme.isDarkMode ? "assets/images/message/icon_group_dark.svg" : "assets/images/message/icon_group.svg"
                }
            }
            Item { width: 1; height: 16 }
            StyledText {
                objectName: "inviteGroupName"
                x: 30
                width: parent.width - 60
                horizontalAlignment: Text.AlignHCenter
                text: root.groupName
                weight: "bold"
                pixelSize: 17
                elide: Text.ElideRight
                color: AppTheme.colors.textWhiteFixed
            }
            Item { width: 1; height: 4 }
            StyledText {
                objectName: "inviteLine"
                x: 26
                width: parent.width - 52
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // The inviter stands out in white bold 14 inside the secondary 12 line.
                textFormat: Text.RichText
                text: SafeMarkup.styled(Lt.text("i_am") + " <span style=\"color:#FFFFFF; font-size:14px; font-weight:bold\">"
                      + root.inviterName.replace(/&/g, "&amp;").replace(/</g, "&lt;") + "</span> " + Lt.text("invite_you_to_group"))
                pixelSize: 12
                color: AppTheme.colors.textSecondary
            }
            Item { width: 1; height: 20 }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 90
                height: 90
                radius: 8
                color: "white"
                QrImageWithLogo {
                    objectName: "inviteQr"
                    anchors.centerIn: parent
                    size: 80
                    qrData: invite.inviteUrl
                }
            }
            Item { width: 1; height: 12 }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("scan_to_join_group")
                pixelSize: 12
                color: AppTheme.colors.textWhiteFixed
            }
            ThemedImage {
                anchors.horizontalCenter: parent.horizontalCenter
                width: parent.width * 0.8
                height: width * 0.45
                source: "assets/image/light/img_share_groupchat.png"
            }
            Rectangle {
                width: parent.width
                height: 40
                color: "#1F2023"
                Row {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    ThemedImage {
                        width: 20
                        height: 20
                        source: "assets/image/light/logo_square.png"
                    }
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("invite_dialog_logo")
                        weight: "bold"
                        pixelSize: 10
                        color: AppTheme.colors.textWhiteFixed
                    }
                }
            }
        }
    }

    Rectangle {
        id: sheet
        objectName: "inviteShareSheet"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 16 + 24 + 8 + items.height + ScreenUtil.h(50) + ScreenUtil.bottomSafeInset
        radius: 20
        color: AppTheme.colors.bgPopup
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 20
            color: parent.color
        }
        Item {
            id: titleRow
            x: 16
            y: 16
            width: parent.width - 32
            height: 24
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("invite_dialog_share_title")
                weight: "medium"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
            CustomInkWell {
                objectName: "inviteClose"
                anchors.right: parent.right
                width: 24
                height: 24
                onTap: Router.closeDialog()
                ThemedImage {
                    anchors.fill: parent
                    source: "assets/images/icon_close_dialog.svg"
                    tint: AppTheme.colors.textPrimary
                }
            }
        }
        Row {
            id: items
            x: 16
            anchors.top: titleRow.bottom
            anchors.topMargin: 8
            width: parent.width - 32
            Repeater {
                model: [
                    { "id": "save", "label": Lt.text("invite_dialog_share_picture"), "icon": "icon_invite_3.png" },
                    { "id": "copy", "label": Lt.text("copy_link"), "icon": "icon_invite_4.png" },
                    { "id": "telegram", "label": "Telegram", "icon": "share_telegram_btn.png" },
                    { "id": "x", "label": "X", "icon": "share_x_btn.png" },
                    { "id": "more", "label": Lt.text("share_text_5"), "icon": "icon_share_more.png" }
                ]
                delegate: Item {
                    required property var modelData
                    objectName: "inviteItem_" + modelData.id
                    width: items.width / 5
                    height: 8 + 44 + 8 + label.implicitHeight
                    ThemedImage {
                        id: icon
                        y: 8
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 44
                        height: 44
                        source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + modelData.icon
                    }
                    StyledText {
                        id: label
                        anchors.top: icon.bottom
                        anchors.topMargin: 8
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.label
                        pixelSize: 10
                        color: AppTheme.colors.textPrimary
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (modelData.id === "save") invite.save(poster)
                            else if (modelData.id === "copy") invite.copyLink()
                            else if (modelData.id === "telegram" || modelData.id === "x") invite.shareToSocial(modelData.id)
                            else invite.saveShare(poster)
                        }
                    }
                }
            }
        }
    }
}
