import QtQuick
import App
import App.features.share

// The screenshot share sheet: the capture in a black card with the invitation strip, above the
// share panel. Every action captures the card's poster boundary.
Item {
    id: root
    objectName: "commoneShareInviteBottomDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    // Set by the opener: the capture's file URL and the poster's key.
    property string image: ""
    property string posterKey: ""

    PageControllerBinding {
        id: binding
        typeName: "ShareInviteController"
    }
    readonly property QtObject ctl: binding.safeController
    readonly property bool signedIn: ctl ? ctl.signedIn : false
    InviteShareActions { id: actions }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.isDarkMode ? Qt.rgba(0.2, 0.2, 0.2, 238 / 255) : Qt.rgba(0, 0, 0, 153 / 255)
        MouseArea {
            anchors.fill: parent
            onClicked: Router.closeDialog()
        }
    }

    // Centred on the screen above a bottom margin of the safe area and 60; never under the panel.
    Item {
        id: posterArea
        anchors.fill: parent
        anchors.bottomMargin: ScreenUtil.bottomSafeInset + ScreenUtil.w(60)
        Rectangle {
            id: card
            objectName: "screenshotPosterCard"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(0, Math.min((posterArea.height - height) / 2, panel.y - 20 - height))
            width: 262
            height: Math.min(ScreenUtil.w(500), panel.y - 20)
            radius: 8
            clip: true
            color: AppTheme.colors.staticBlack
            MouseArea { anchors.fill: parent }
            PosterBoundary {
                objectName: "screenshotPoster"
                posterKey: root.posterKey
                width: parent.width
                height: parent.height
                Flickable {
                    objectName: "screenshotScroll"
                    width: parent.width
                    height: parent.height - strip.height
                    contentWidth: width
                    contentHeight: shot.height
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    Image {
                        id: shot
                        objectName: "screenshotImage"
                        width: parent.width
                        height: implicitWidth > 0 ? width * implicitHeight / implicitWidth : 0
                        source: root.image
                        fillMode: Image.PreserveAspectFit
                        asynchronous: false
                    }
                }
                Rectangle {
                    id: strip
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: ScreenUtil.w(58)
                    color: AppTheme.colors.staticWhite
                    Column {
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24 - 40 - 8
                        spacing: root.signedIn ? 2 : 0
                        StyledText {
                            objectName: "screenshotCodeLine"
                            visible: root.signedIn
                            width: parent.width
                            elide: Text.ElideRight
                            text: Lt.format("invite_code_share", [root.ctl ? root.ctl.inviteCode : ""])
                            weight: "bold"
                            pixelSize: ScreenUtil.sp(12)
                            color: AppTheme.colors.staticBlack
                        }
                        StyledText {
                            width: parent.width
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            text: Lt.text("ai_text_platform_slogan")
                            pixelSize: ScreenUtil.sp(10)
                            color: AppTheme.colors.textTertiary
                        }
                    }
                    QrImageWithLogo {
                        objectName: "screenshotQr"
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        size: ScreenUtil.w(40)
                        qrData: root.ctl ? root.ctl.inviteLink : ""
                    }
                }
            }
        }
    }

    ShareSheetPanel {
        id: panel
        objectName: "screenshotSharePanel"
        anchors.bottom: parent.bottom
        x: 0
        width: root.width
        iconSize: 36
        labelSize: 10
        compact: true
        bottomSpace: 12 + ScreenUtil.bottomSafeInset
        actions: [
            { "id": "x", "label": "X", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_x_btn.png" },
            { "id": "telegram", "label": "Telegram", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_telegram_btn.png" },
            { "id": "whatsapp", "label": "WhatsApp", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_whatsapp_btn.png" },
            { "id": "save", "label": Lt.text("invite_dialog_share_picture"), "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_download_btn.png" },
            { "id": "more", "label": Lt.text("share_text_5"), "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_more_btn.png" }
        ]
        onCloseRequested: Router.closeDialog()
        onAction: (id) => {
            if (id === "save") actions.save(root.posterKey)
            else if (id === "more") actions.saveShare(root.posterKey)
            else actions.saveShareOther(root.posterKey, id, root.ctl ? root.ctl.inviteLink : "")
        }
    }
}
