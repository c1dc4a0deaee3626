import QtQuick
import App

// The general invite poster: the brand, the headline, and a strip with the code line and the QR
// code of the invite link. Captured through its boundary's key.
PosterBoundary {
    id: root
    property string inviteCode
    property string inviteLink
    property bool signedIn: false

    objectName: "invitePoster"
    width: 330
    height: card.height

    Rectangle {
        id: card
        width: parent.width
        height: content.height + 64 + 160 + 18 + strip.height + 18
        radius: 8
        clip: true
        color: AppTheme.colors.bgCommonPrimary
        border.width: 1
        border.color: AppTheme.colors.borderDefault

        ThemedImage {
            x: -20
            y: card.height - height + 10
            width: 310
            height: 210
            source: "assets/ravu_images/invite_bg.png"
        }
        Column {
            id: content
            x: 24
            y: 32
            width: parent.width - 48
            Row {
                spacing: 6
                ThemedImage { width: 26; height: 26; source: "assets/ravu_images/common/icon_new.svg" }
                StyledText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("invite_dialog_logo")
                    weight: "semiBold"
                    pixelSize: 16
                    color: AppTheme.colors.textPrimary
                    opacity: 0.78
                }
            }
            Item { width: 1; height: 36 }
            StyledText {
                objectName: "posterHeadline"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.StyledText
                text: SafeMarkup.styled("<font color='" + AppTheme.colors.textPrimary + "'>" + Lt.text("share_text_1") + "</font> <font color='"
                      + AppTheme.colors.brand + "'>" + Lt.text("share_text_2") + "</font>")
                weight: "bold"
                pixelSize: 24
                color: AppTheme.colors.textPrimary
            }
            Item { width: 1; height: 4 }
            StyledText {
                width: parent.width
                wrapMode: Text.Wrap
                text: Lt.text("share_text_3")
                pixelSize: 14
                color: "#FF808080"
            }
        }
        Rectangle {
            id: strip
            x: 24
            // The text block's 32 below it, 160 empty, then the strip 18 in from the card's edges.
            y: content.y + content.height + 32 + 160 + 18
            width: parent.width - 48
            height: Math.max(stripText.height, 40) + 36
            radius: 6
            // The theme colour at 70 % of its own opacity (the dark theme's is itself a faint white).
            color: Qt.rgba(AppTheme.colors.bgCommonSecondary.r, AppTheme.colors.bgCommonSecondary.g,
                           AppTheme.colors.bgCommonSecondary.b, AppTheme.colors.bgCommonSecondary.a * 0.7)
            Column {
                id: stripText
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24 - 12 - 40
                spacing: root.signedIn ? 4 : 0
                StyledText {
                    objectName: "posterCodeLine"
                    visible: root.signedIn
                    width: parent.width
                    // The code is what the friend types: it wraps, never cut.
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    text: Lt.format("invite_code_share", [root.inviteCode])
                    weight: "semiBold"
                    pixelSize: 14
                    color: AppTheme.colors.textPrimary
                }
                StyledText {
                    objectName: "posterTagline"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Lt.text("share_text_4")
                    weight: "medium"
                    pixelSize: 12
                    // The poster's own grey, the same in both themes.
                    color: "#FF808080"
                }
            }
            Rectangle {
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 44
                height: 44
                color: AppTheme.colors.staticWhite
                QrImageWithLogo {
                    objectName: "posterQr"
                    anchors.centerIn: parent
                    size: 40
                    qrData: root.inviteLink
                }
            }
        }
    }
}
