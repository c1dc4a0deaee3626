import QtQuick
import App
import App.features.share

// The node programme poster sheet: the poster with the node name, and Save, Copy Link, More.
Item {
    id: root
    objectName: "shareNodeBottomDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    PageControllerBinding {
        id: binding
        typeName: "ShareNodeController"
    }
    readonly property QtObject ctl: binding.safeController
    readonly property bool signedIn: ctl ? ctl.signedIn : false
    InviteShareActions { id: actions }

    MouseArea {
        anchors.fill: parent
        onClicked: Router.closeDialog()
    }
    PosterBoundary {
        id: poster
        objectName: "nodePoster"
        x: 32
        y: 130
        width: root.width - 64
        height: card.height
        posterKey: root.ctl ? root.ctl.posterKey : ""
        Rectangle {
            id: card
            width: parent.width
            height: col.height + 32
            radius: 8
            color: AppTheme.colors.bgCommonPrimary
            border.width: 1
            border.color: AppTheme.colors.borderDefault
            Column {
                id: col
                x: 16
                y: 16
                width: parent.width - 32
                Row {
                    spacing: 6
                    ThemedImage { width: 20; height: 20; source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_invite_logo.png" }
                    StyledText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("invite_dialog_logo")
                        weight: "bold"
                        pixelSize: 17
                        color: AppTheme.colors.textPrimary
                    }
                }
                Item { width: 1; height: 36 }
                Row {
                    spacing: 4
                    ThemedImage { width: 14; height: 14; anchors.verticalCenter: parent.verticalCenter; source: "assets/image/svg/node_name.svg"; tint: AppTheme.colors.textPrimary }
                    StyledText {
                        objectName: "nodeName"
                        text: root.ctl ? root.ctl.nodeName : ""
                        weight: "bold"
                        pixelSize: 12
                        color: AppTheme.colors.textPrimary
                    }
                }
                Item { width: 1; height: 6 }
                StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("share_text_6"); weight: "bold"; pixelSize: 17; color: AppTheme.colors.textPrimary }
                Item { width: 1; height: 4 }
                StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("share_text_7"); pixelSize: 12; color: AppTheme.colors.textSecondary }
                ThemedImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(parent.width, 240)
                    height: width * 0.6
                    source: "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_invite_top.png"
                }
                Item {
                    width: parent.width
                    height: Math.max(lines.height, 40)
                    Column {
                        id: lines
                        width: parent.width - 52
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: root.signedIn ? 4 : 0
                        StyledText {
                            visible: root.signedIn
                            width: parent.width
                            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                            text: Lt.format("invite_code_share", [root.ctl ? root.ctl.inviteCode : ""])
                            weight: "bold"
                            pixelSize: 12
                            color: AppTheme.colors.textPrimary
                        }
                        StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("share_text_4"); weight: "medium"; pixelSize: 12; color: AppTheme.colors.textSecondary }
                    }
                    Rectangle {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        color: AppTheme.colors.staticWhite
                        QrImageWithLogo { anchors.centerIn: parent; size: 40; qrData: root.ctl ? root.ctl.inviteLink : "" }
                    }
                }
            }
        }
    }
    ShareSheetPanel {
        anchors.bottom: parent.bottom
        width: root.width - 32
        bottomSpace: 50 + ScreenUtil.bottomSafeInset
        fixedType: true
        cells: 4
        actions: [
            { "id": "save", "label": Lt.text("invite_dialog_share_picture"),
              "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_invite_3.png" },
            { "id": "copy", "label": Lt.text("copy_link"),
              "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_invite_4.png" },
            { "id": "more", "label": Lt.text("share_text_5"),
              "icon": "assets/image/" + (AppTheme.isDarkMode ? "dark/" : "light/") + "icon_share_more.png" }
        ]
        onCloseRequested: Router.closeDialog()
        onAction: (id) => {
            if (!root.ctl)
                return
            if (id === "save") actions.save(root.ctl.posterKey)
            else if (id === "copy") actions.copy(root.ctl.inviteLink, "copy_success")
            else actions.saveShare(root.ctl.posterKey)
        }
    }
}
