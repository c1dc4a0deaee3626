import QtQuick
import App

// "/home/invitePage": the heading with "MVT" highlighted, the friends invited, the link and code
// with copy buttons, and the AI invite poster sheet. The share poster lies under the background.
BasePage {
    id: page
    property string routeName
    objectName: "invitePage"
    controllerType: "InvitePageController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    appBar: Component {
        CommonAppBar {
            objectName: "invitePageAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("home_function_invite")
            backCallback: function() { Router.back() }
        }
    }

    PageControllerBinding {
        id: shareBinding
        typeName: "ShareInviteController"
    }

    Flickable {
        id: scroll
        objectName: "invitePageScroll"
        anchors.fill: parent
        anchors.bottomMargin: bottomBar.height
        contentHeight: stack.height + 40
        clip: true

        Item {
            id: stack
            x: 16
            y: 20
            width: scroll.width - 32
            height: Math.max(content.height, poster.height)

            InvitePoster {
                id: poster
                objectName: "invitePageSharePoster"
                x: 8
                width: parent.width - 16
                posterKey: shareBinding.safeController ? shareBinding.safeController.posterKey : ""
                inviteCode: shareBinding.safeController ? shareBinding.safeController.inviteCode : ""
                inviteLink: shareBinding.safeController ? shareBinding.safeController.inviteLink : ""
                signedIn: shareBinding.safeController ? shareBinding.safeController.signedIn : false
            }
            Rectangle {
                anchors.fill: parent
                anchors.margins: -20
                color: AppTheme.colors.bgCommonPrimary
            }
            ThemedImage {
                objectName: "invitePageBackdrop"
                anchors.bottom: parent.bottom
                width: parent.width
                height: width * 420 / 620
                source: "assets/ravu_images/invite_bg.png"
            }
            Column {
                id: content
                width: parent.width
                SearchHighlightText {
                    objectName: "inviteTitle"
                    width: parent.width
                    text: Lt.text("invite_title")
                    keyword: "MVT"
                    // Coloured only: the word is no link here.
                    tappable: false
                    style: TextStyles.semiBold(AppTheme.colors.textPrimary, 30)
                    highlightStyle: TextStyles.semiBold(AppTheme.colors.theme1, 30)
                }
                Item { width: 1; height: 10 }
                StyledText {
                    objectName: "inviteDesc"
                    width: parent.width
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.8 * ScreenUtil.fontPixels(font)
                    text: Lt.text("invite_desc")
                    pixelSize: 14
                    color: AppTheme.colors.textTertiary
                }
                Item { width: 1; height: 16 }
                StyledText { text: Lt.text("invite_team_num_title"); pixelSize: 14; color: AppTheme.colors.textTertiary }
                Item { width: 1; height: 5 }
                Row {
                    spacing: 4
                    StyledText {
                        objectName: "invitedCount"
                        text: page.ctl ? page.ctl.directInvitedCount : "0"
                        weight: "semiBold"
                        pixelSize: 32
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText {
                        anchors.baseline: parent.children[0].baseline
                        text: Lt.text("fee_list_person")
                        weight: "medium"
                        pixelSize: 14
                        color: AppTheme.colors.textPrimary
                    }
                }
                Item { width: 1; height: 190 }
                StyledText { text: Lt.text("invite_friend"); pixelSize: 14; color: AppTheme.colors.textTertiary }
                Item { width: 1; height: 10 }
                Item {
                    objectName: "inviteLinkRow"
                    width: parent.width
                    height: 24
                    StyledText { id: linkLabel; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_link"); pixelSize: 14; color: AppTheme.colors.textSecondary }
                    StyledText {
                        objectName: "inviteLinkValue"
                        anchors.verticalCenter: parent.verticalCenter
                        x: linkLabel.width + 16
                        width: parent.width - x - 20
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: page.ctl ? page.ctl.inviteLink : ""
                        pixelSize: 14
                        color: AppTheme.colors.textPrimary
                    }
                    CustomInkWell {
                        objectName: "inviteLinkCopy"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        onTap: page.ctl.copy(page.ctl.inviteLink, "copied_to_clipboard")
                        ThemedImage { anchors.centerIn: parent; width: 12; height: 12; source: "assets/images/common/invite_copy1.svg" }
                    }
                }
                Item { width: 1; height: 10 }
                Item {
                    objectName: "inviteCodeRow"
                    width: parent.width
                    height: 24
                    StyledText { id: codeLabel; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_code"); pixelSize: 14; color: AppTheme.colors.textSecondary }
                    StyledText {
                        objectName: "inviteCodeValue"
                        anchors.verticalCenter: parent.verticalCenter
                        x: codeLabel.width + 16
                        width: parent.width - x - 20
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideRight
                        text: page.ctl ? page.ctl.inviteCode : ""
                        pixelSize: 14
                        color: AppTheme.colors.textPrimary
                    }
                    CustomInkWell {
                        objectName: "inviteCodeCopy"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        onTap: page.ctl.copy(page.ctl.inviteCode, "copied_to_clipboard")
                        ThemedImage { anchors.centerIn: parent; width: 12; height: 12; source: "assets/images/common/invite_copy1.svg" }
                    }
                }
            }
        }
    }
    Item {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenUtil.h(50) + 10 + 10
        XTextButton {
            objectName: "saveImageAlbum"
            x: 16
            y: 10
            width: parent.width - 32
            height: ScreenUtil.h(50)
            // Light cyan in both themes under its near-black label: the faint cyan tint laid on white,
            // as the light page shows it (on the dark page the bare tint would leave the label unseen).
            backgroundColor: Qt.tint("#FFFFFF", AppTheme.colors.cyan1)
            onPressed: page.ctl.openAiSharePoster()
            StyledText { text: Lt.text("save_image_album"); weight: "medium"; pixelSize: 14; color: AppTheme.colors.textBlackFixed }
        }
    }
}
