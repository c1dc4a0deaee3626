import QtQuick
import App

// The futures invite sheet: a carousel of five posters with page dots, X, Telegram, WhatsApp,
// Save and More, then the code and link rows. Actions capture the poster in view.
Item {
    id: root
    objectName: "contractShareInviteBottomDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    PageControllerBinding {
        id: binding
        typeName: "ShareContractInviteController"
    }
    readonly property QtObject ctl: binding.safeController
    readonly property var banners: ctl ? ctl.banners : []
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

    component ContractPoster: PosterBoundary {
        id: poster
        property var banner: ({})
        property bool signedIn: false
        property string inviteCode
        property string inviteLink
        width: 218
        height: 362
        Rectangle {
            anchors.fill: parent
            radius: 8
            clip: true
            color: AppTheme.colors.bgCommonPrimary
            InviteShareActions { id: titleRuns }
            ThemedImage {
                y: 292 + 10 - height
                width: parent.width
                height: width * 300 / 436
                source: poster.banner.imgPath || ""
            }
            Column {
                x: 16
                y: 16
                width: parent.width - 32
                Row {
                    spacing: 2
                    ThemedImage { width: 20; height: 20; source: "assets/image/light/logo_square.png" }
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_dialog_logo"); weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                }
                Item { width: 1; height: 8 }
                Flow {
                    objectName: "contractPosterTitle"
                    width: parent.width
                    Repeater {
                        model: titleRuns.highlightedTitle(poster.banner.title || "")
                        StyledText {
                            required property var modelData
                            text: modelData.text
                            weight: "semiBold"
                            pixelSize: ScreenUtil.sp(14)
                            color: modelData.highlight ? AppTheme.colors.brand : AppTheme.colors.textPrimary
                        }
                    }
                }
                Item { width: 1; height: 4 }
                StyledText { width: parent.width; wrapMode: Text.Wrap; text: poster.banner.desc || ""; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary }
            }
            Rectangle {
                x: 10
                y: parent.height - 66 - 8
                width: parent.width - 20
                height: 66
                radius: 8
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20 - 52
                    spacing: poster.signedIn ? 4 : 0
                    StyledText {
                        visible: poster.signedIn
                        width: parent.width
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        text: Lt.format("invite_code_share", [poster.inviteCode])
                        weight: "bold"
                        pixelSize: ScreenUtil.sp(12)
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("contract_share_invite_tip"); pixelSize: ScreenUtil.sp(8); color: AppTheme.colors.textSecondary }
                }
                Rectangle {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: 44
                    height: 44
                    color: AppTheme.colors.staticWhite
                    QrImageWithLogo { anchors.centerIn: parent; size: 40; qrData: poster.inviteLink }
                }
            }
        }
    }

    PathView {
        id: carousel
        objectName: "contractCarousel"
        visible: root.banners.length > 0
        y: 100
        width: root.width
        height: 362
        model: root.banners
        pathItemCount: Math.min(3, root.banners.length)
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        path: Path {
            startX: -root.width * 0.12
            startY: carousel.height / 2
            PathAttribute { name: "itemScale"; value: 0.77 }
            PathLine { x: root.width / 2; y: carousel.height / 2 }
            PathAttribute { name: "itemScale"; value: 1.0 }
            PathLine { x: root.width * 1.12; y: carousel.height / 2 }
            PathAttribute { name: "itemScale"; value: 0.77 }
        }
        delegate: ContractPoster {
            required property var modelData
            required property int index
            objectName: "contractPoster_" + index
            banner: modelData
            posterKey: modelData.globalKey
            signedIn: root.signedIn
            inviteCode: root.ctl ? root.ctl.inviteCode : ""
            inviteLink: root.ctl ? root.ctl.inviteLink : ""
            scale: PathView.itemScale !== undefined ? PathView.itemScale : 1
            z: scale
        }
        onCurrentIndexChanged: if (root.ctl) root.ctl.dotIndex = currentIndex
    }
    Row {
        objectName: "contractDots"
        visible: root.banners.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: carousel.y + carousel.height + 20
        spacing: 4
        Repeater {
            model: root.banners.length
            Rectangle {
                required property int index
                readonly property bool current: root.ctl && root.ctl.dotIndex === index
                width: current ? 20 : 5
                height: 3
                radius: 1.5
                color: current ? AppTheme.colors.staticWhite : AppTheme.colors.textTertiary
                Behavior on width { NumberAnimation { duration: 200 } }
                Behavior on color { ColorAnimation { duration: 200 } }
            }
        }
    }

    component CopyRow: Item {
        id: row
        property string label
        property string value
        property string copyValue
        signal copyTapped(string value)
        width: parent ? parent.width : 0
        height: 24 + 24
        StyledText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: row.label; weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textSecondary }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            StyledText { text: row.value; weight: "medium"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
            ThemedImage {
                width: 16
                height: 16
                source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_copy.png"
            }
        }
        CustomInkWell {
            anchors.right: parent.right
            width: parent.width / 2
            height: parent.height
            onTap: row.copyTapped(row.copyValue)
        }
    }

    ShareSheetPanel {
        anchors.bottom: parent.bottom
        width: root.width - 32
        iconSize: 36
        labelSize: 10
        compact: true
        bottomSpace: 12
        actions: [
            { "id": "x", "label": "X", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_x_btn.png" },
            { "id": "telegram", "label": "Telegram", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_telegram_btn.png" },
            { "id": "whatsapp", "label": "WhatsApp", "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_whatsapp_btn.png" },
            { "id": "save", "label": Lt.text("invite_dialog_share_picture"), "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_download_btn.png" },
            { "id": "more", "label": Lt.text("share_text_5"), "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "share_more_btn.png" }
        ]
        onCloseRequested: Router.closeDialog()
        onAction: (id) => {
            const key = root.ctl ? root.ctl.posterKey : ""
            if (id === "save") actions.save(key)
            else if (id === "more") actions.saveShare(key)
            else actions.saveShareOther(key, id, root.ctl ? root.ctl.inviteLink : "")
        }
        Item { width: 1; height: 20 }
        CopyRow {
            objectName: "contractCodeRow"
            label: Lt.text("invite_code")
            value: root.ctl ? root.ctl.inviteCode : ""
            copyValue: value
            onCopyTapped: (v) => actions.copy(v, "copy_success")
        }
        CopyRow {
            objectName: "contractLinkRow"
            label: Lt.text("invite_link")
            value: actions.shortLink(root.ctl ? root.ctl.inviteLink : "")
            copyValue: root.ctl ? root.ctl.inviteLink : ""
            onCopyTapped: (v) => actions.copy(v, "copy_success")
        }
    }
}
