import QtQuick
import App
import App.features.share

// The AI invite sheet: the back end's promotional posters, each with the user's invitation, and
// the share actions.
PosterCarouselSheet {
    id: sheet

    // One AI poster: logo, title and text over the banner's picture, then the invitation strip.
    component AiPoster: PosterBoundary {
        id: poster
        property var banner: ({})
        property bool signedIn: false
        property string inviteCode
        property string inviteLink
        width: 218
        height: 362
        Rectangle {
            anchors.fill: parent
            radius: 10
            clip: true
            color: AppTheme.colors.staticBlack
            Column {
                x: 14
                y: 16
                width: parent.width - 28
                spacing: 6
                Row {
                    spacing: 4
                    ThemedImage { width: 20; height: 20; source: "assets/image/light/icon_invite_logo.png" }
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_dialog_logo"); weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.staticWhite }
                }
                StyledText { objectName: "aiPosterTitle"; width: parent.width; wrapMode: Text.Wrap; text: poster.banner.title || ""; weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.staticWhite }
                StyledText { width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 3; elide: Text.ElideRight; text: poster.banner.desc || ""; pixelSize: ScreenUtil.sp(10); color: "#A0A0A0" }
            }
            NetWorkImage {
                y: 292 - height
                width: parent.width
                height: width * 0.7
                url: poster.banner.imgPath || ""
                placeholder: Component {
                    // The poster is black in both themes: the dark theme's (white) share picture, softened, is the one seen on it.
                    ThemedImage { fit: "contain"; opacity: 0.45; source: "assets/image/dark/icon_share_normal.png" }
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 70
                radius: 10
                color: AppTheme.colors.staticWhite
                Rectangle { width: parent.width; height: parent.radius; color: parent.color }
                Column {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20 - 48
                    spacing: 2
                    StyledText {
                        visible: poster.signedIn
                        width: parent.width
                        elide: Text.ElideRight
                        text: Lt.format("invite_code_share", [poster.inviteCode])
                        weight: "bold"
                        pixelSize: ScreenUtil.sp(11)
                        color: AppTheme.colors.staticBlack
                    }
                    StyledText { width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 2; text: Lt.text("ai_text_platform_slogan"); pixelSize: ScreenUtil.sp(8); color: "#808080" }
                }
                QrImageWithLogo {
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    size: ScreenUtil.w(40)
                    qrData: poster.inviteLink
                }
            }
        }
    }

    controllerType: "ShareInviteController"
    namePrefix: "aiInvite"
    carouselHeight: 362
    pageWidth: 218
    shareWithLink: true
    panelFullWidth: true
    poster: Component { AiPoster {} }
}
