import QtQuick
import App
import App.features.share

// The futures invite sheet: a carousel of five posters with page dots, X, Telegram, WhatsApp,
// Save and More, then the code and link rows. Actions capture the poster in view.
PosterCarouselSheet {
    id: root
    // Its own veil: black 60 % light, grey #333333 at 93 % dark (the overlay frame reads it).
    readonly property color barrierColor: AppTheme.isDarkMode ? "#EE333333" : "#99000000"
    fixedType: true
    actionsGap: 16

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
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_dialog_logo"); weight: "bold"; pixelSize: 14; color: AppTheme.colors.textPrimary }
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
                            pixelSize: 14
                            color: modelData.highlight ? AppTheme.colors.brand : AppTheme.colors.textPrimary
                        }
                    }
                }
                Item { width: 1; height: 4 }
                StyledText { width: parent.width; wrapMode: Text.Wrap; text: poster.banner.desc || ""; pixelSize: 10; color: AppTheme.colors.textSecondary }
            }
            Rectangle {
                x: 10
                y: parent.height - 66 - 8
                width: parent.width - 20
                height: 66
                radius: 8
                color: AppTheme.colors.bgCommonSecondary
                // Only the lower corners are round.
                Rectangle { width: parent.width; height: parent.radius; color: parent.color }
                Column {
                    x: 10
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20 - 52
                    spacing: poster.signedIn ? 4 : 0
                    StyledText {
                        visible: poster.signedIn
                        width: parent.width
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        text: Lt.format("invite_code_share", [poster.inviteCode])
                        weight: "bold"
                        pixelSize: 12
                        color: AppTheme.colors.textPrimary
                    }
                    StyledText { width: parent.width; wrapMode: Text.Wrap; text: Lt.text("contract_share_invite_tip"); pixelSize: 8; color: AppTheme.colors.textSecondary }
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

    controllerType: "ShareContractInviteController"
    namePrefix: "contract"
    carouselHeight: 362
    pageWidth: 218
    poster: Component { ContractPoster {} }
}
