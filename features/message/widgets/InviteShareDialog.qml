import QtQuick
import App

// The invitation of a phone contact without an account: the reward lines, "Invite via SMS" to the
// contact's number, and the invite link copied or shared to Telegram, X or the system sheet.
Item {
    id: root

    property string phoneNumber

    // Set by the bottom-sheet opener.
    property bool enableDrag: true
    property bool isScrollControlled: true
    property color backgroundColor: "transparent"

    objectName: "inviteShareDialog"
    width: ScreenUtil.screenWidth
    height: panel.height

    InviteShareDialogState {
        id: share
        phoneNumber: root.phoneNumber
    }

    Rectangle {
        id: panel
        width: parent.width
        height: column.implicitHeight
        radius: 16
        color: AppTheme.isDarkMode ? AppTheme.colors.bgPopup : "white"
        // Square bottom corners: only the top ones are rounded.
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
        Column {
            id: column
            x: ScreenUtil.w(16)
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: ScreenUtil.h(12)
            Item {
                width: parent.width
                height: ScreenUtil.h(16)
                Rectangle {
                    objectName: "inviteShareHandle"
                    anchors.centerIn: parent
                    width: 36
                    height: 4
                    radius: 2
                    color: AppTheme.colors.dividerPrimary
                }
            }
            StyledText {
                objectName: "inviteShareTitle"
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.message("invite_friend_chat_reward", ["500"])
                weight: "bold"
                pixelSize: ScreenUtil.sp(18)
                color: AppTheme.colors.textPrimary
            }
            StyledText {
                objectName: "inviteShareText"
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.message("invite_friend_conversation_reward", ["500"])
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textSecondary
            }
            AiDialogButton {
                objectName: "inviteShareSms"
                width: parent.width
                text: Lt.text("invite_via_sms")
                onPressed: share.sendSms()
            }
            Row {
                width: parent.width
                spacing: ScreenUtil.w(8)
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - orText.width) / 2 - parent.spacing; height: 0.5; color: AppTheme.colors.dividerPrimary }
                StyledText {
                    id: orText
                    text: Lt.text("copytrade_or")
                    pixelSize: ScreenUtil.sp(12)
                    color: AppTheme.colors.textSecondary
                }
                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - orText.width) / 2 - parent.spacing; height: 0.5; color: AppTheme.colors.dividerPrimary }
            }
            Row {
                width: parent.width
                Repeater {
                    model: [
                        { "id": "copy", "label": Lt.text("copy_link"), "icon": "icon_invite_4" },
                        { "id": "telegram", "label": "Telegram", "icon": "share_telegram_btn" },
                        { "id": "x", "label": "X", "icon": "share_x_btn" },
                        { "id": "more", "label": Lt.text("share_text_5"), "icon": "icon_share_more" }
                    ]
                    delegate: Item {
                        required property var modelData
                        objectName: "inviteShare_" + modelData.id
                        width: column.width / 4
                        height: 44 + 8 + label.implicitHeight
                        ExImage {
                            id: icon
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 44
                            height: 44
                            name: modelData.icon
                        }
                        StyledText {
                            id: label
                            anchors.top: icon.bottom
                            anchors.topMargin: 8
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.textPrimary
                        }
                        CustomInkWell {
                            anchors.fill: parent
                            onTap: {
                                if (modelData.id === "copy") share.copyLink()
                                else if (modelData.id === "more") share._shareMore()
                                else share._shareToSocial(modelData.id)
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: ScreenUtil.bottomSafeInset + ScreenUtil.h(8) }
        }
    }
}
