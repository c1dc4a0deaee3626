import QtQuick
import App
import App.features.share

// The team invite sheet: three posters of yesterday's team figures, each with the user's
// invitation, and the share actions.
PosterCarouselSheet {
    id: sheet

    // One team poster: the picture under the logo, the title, the figure and the line below it,
    // then the invitation strip.
    component TeamPoster: PosterBoundary {
        id: poster
        property var banner: ({})
        property bool signedIn: false
        property string inviteCode
        property string inviteLink
        Rectangle {
            anchors.fill: parent
            radius: 10
            clip: true
            color: AppTheme.colors.staticBlack
            ThemedImage {
                objectName: "aiTeamPosterPicture"
                anchors.bottom: strip.top
                width: parent.width
                height: width * 0.8
                fit: "contain"
                source: poster.banner.imgPath ? "assets/image/light/" + poster.banner.imgPath + ".svg" : ""
            }
            Column {
                x: 14
                y: 16
                width: parent.width - 28
                spacing: 6
                Row {
                    spacing: 4
                    ThemedImage { width: 20; height: 20; source: "assets/image/light/logo_square.png" }
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_dialog_logo"); weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.staticWhite }
                }
                StyledText { width: parent.width; wrapMode: Text.Wrap; text: poster.banner.title || ""; weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.staticWhite }
                StyledText {
                    objectName: "aiTeamPosterFigure"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: poster.banner.numStr || ""
                    font.weight: Font.ExtraBold
                    pixelSize: ScreenUtil.sp(24)
                    color: "#00ADCB"
                }
                StyledText { width: parent.width; wrapMode: Text.Wrap; text: poster.banner.desc || ""; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.staticWhite }
            }
            Rectangle {
                id: strip
                anchors.bottom: parent.bottom
                width: parent.width
                height: ScreenUtil.w(68)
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

    controllerType: "TeamShareInviteController"
    namePrefix: "aiTeam"
    carouselHeight: 412
    pageWidth: sheet.width * 0.62
    shareWithLink: true
    panelFullWidth: true
    poster: Component { TeamPoster { width: sheet.pageWidth; height: sheet.carouselHeight } }
}
