import QtQuick
import App

// The plain link sheet: X, Telegram, WhatsApp, More and the link row, which copies the whole link.
Item {
    id: root
    property string link

    // Set by the bottom-sheet opener.
    property bool enableDrag: true
    property bool isScrollControlled: false
    property color backgroundColor: "transparent"

    objectName: "simpleShareDialog"
    width: ScreenUtil.screenWidth
    height: panel.height + 16 + ScreenUtil.bottomSafeInset

    SimpleShareDialogState {
        id: share
        link: root.link
    }

    Rectangle {
        id: panel
        x: 16
        width: parent.width - 32
        height: column.height
        objectName: "simpleSharePanel"
        radius: ScreenUtil.r(24)
        color: AppTheme.colors.bgPopup
        // Only the upper corners are rounded.
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
        Column {
            id: column
            width: parent.width
            Item {
                width: parent.width
                height: 56
                StyledText {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("invite_dialog_share_title")
                    weight: "medium"
                    pixelSize: 14
                    color: AppTheme.colors.textPrimary
                }
                CustomInkWell {
                    objectName: "simpleShareClose"
                    anchors.right: parent.right
                    width: 16 + ScreenUtil.w(24) + 16
                    height: 16 + ScreenUtil.w(24) + 16
                    onTap: Router.closeBottomSheet()
                    ThemedImage { objectName: "simpleShareCloseIcon"; x: 16; y: 16; width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary }
                }
            }
            Item { width: 1; height: 16 }
            Row {
                width: parent.width
                Repeater {
                    model: [
                        { "id": "x", "label": "X", "icon": "share_x_btn.png" },
                        { "id": "telegram", "label": "Telegram", "icon": "share_telegram_btn.png" },
                        { "id": "whatsapp", "label": "WhatsApp", "icon": "share_whatsapp_btn.png" },
                        { "id": "more", "label": Lt.text("share_text_5"), "icon": "share_more_btn.png" }
                    ]
                    Item {
                        required property var modelData
                        objectName: "simpleShare_" + modelData.id
                        width: column.width / 4
                        height: 8 + 36 + 8 + label.implicitHeight
                        ThemedImage {
                            id: icon
                            y: 8
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 36
                            height: 36
                            source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + modelData.icon
                        }
                        StyledText {
                            id: label
                            anchors.top: icon.bottom
                            anchors.topMargin: 8
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: modelData.label
                            pixelSize: 10
                            color: AppTheme.colors.textSecondary
                        }
                        CustomInkWell {
                            anchors.fill: parent
                            onTap: {
                                if (modelData.id === "more") {
                                    const p = panel.mapToGlobal(0, 0)
                                    share.shareWithSystemMore(Qt.rect(p.x, p.y, panel.width, panel.height))
                                } else {
                                    share.shareToSocial(modelData.id)
                                }
                            }
                        }
                    }
                }
            }
            Item { width: 1; height: 20 }
            Item {
                objectName: "simpleShareLinkRow"
                width: parent.width
                // 12 above and below the row's content.
                height: Math.max(linkText.implicitHeight, 16) + 24
                StyledText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_link"); weight: "medium"; pixelSize: 12; color: AppTheme.colors.textSecondary }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    StyledText {
                        id: linkText
                        objectName: "simpleShareLink"
                        text: share.shortLink
                        weight: "medium"
                        pixelSize: 12
                        color: AppTheme.colors.textPrimary
                    }
                    ThemedImage { width: 16; height: 16; source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_copy.png"; tint: AppTheme.colors.textPrimary }
                }
                CustomInkWell {
                    objectName: "simpleShareCopy"
                    anchors.right: parent.right
                    width: parent.width * 0.6
                    height: parent.height
                    onTap: share.copy()
                }
            }
            Item { width: 1; height: 12 }
        }
    }
}
