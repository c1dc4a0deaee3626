import QtQuick
import App
import App.features.account

// The frame and content of the six tutorial cards GATutorialCard1 to GATutorialCard6 (index 0 to 5).
// Sample values are drawn at 3% opacity, so they read as outlines only.
Rectangle {
    id: card
    property int index: 0
    readonly property color green: "#00D98D"

    objectName: "gaTutorialCard" + (card.index + 1)
    radius: 12
    color: AppTheme.colors.cardBg1
    border.width: 1
    border.color: AppTheme.colors.dividerPrimary

    component Sample: Rectangle {
        property string text
        height: 36
        radius: 6
        color: Qt.rgba(0.5, 0.5, 0.5, 0.03)
        border.width: 1
        border.color: AppTheme.colors.dividerPrimary
        StyledText {
            objectName: "gaTutorialSampleKey"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            text: parent.text
            color: AppTheme.colors.textPrimary
            opacity: 0.03
            pixelSize: 13
        }
    }
    component Entry: Column {
        width: parent.width
        spacing: 4
        StyledText { text: "ravuEx"; weight: "bold"; color: card.green; pixelSize: 13 }
        Row {
            spacing: 10
            StyledText { objectName: "gaTutorialSampleCode"; text: "482 913"; weight: "bold"; pixelSize: 22; color: AppTheme.colors.textPrimary; opacity: 0.03 }
            Rectangle { width: 16; height: 16; radius: 8; y: 6; color: "transparent"; border.width: 2; border.color: card.green }
        }
    }

    Column {
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 14
        StyledText {
            visible: text.length > 0
            width: parent.width
            wrapMode: Text.Wrap
            pixelSize: 13
            color: AppTheme.colors.textPrimary
            text: card.index === 1 ? Lt.text("tips_open_google_authenticator")
                  : card.index === 3 ? Lt.text("tips_generated_code_after_add_ga")
                  : card.index === 4 ? Lt.text("tips_copy_paste_ga_into_input") : ""
        }
        AuthenticatorArt {
            visible: card.index <= 2
            width: 72
            height: 60
        }
        Row {
            visible: card.index === 0
            spacing: 8
            SafeSvgAsset { width: 18; height: 18; anchors.verticalCenter: parent.verticalCenter; path: "assets/images/account/passkey.svg"; colorFilter: card.green }
            Sample { width: 150; text: "JBSWY3DPEHPK3PXP" }
            StyledText { text: Lt.text("copy_secret_key"); color: card.green; pixelSize: 13; anchors.verticalCenter: parent.verticalCenter }
        }
        StyledText {
            pixelSize: 14
            visible: card.index === 1
            text: "Authenticator"
            weight: "semiBold"
            color: card.green
        }
        Column {
            visible: card.index === 2
            width: parent.width
            spacing: 10
            SpeechBubble {
                objectName: "gaTutorialPasteBubble"
                nipLocation: SpeechBubble.NipLocation.BOTTOM_LEFT
                offset: Qt.point(10, 0)
                nipHeight: 8
                borderRadius: 6
                padding: ({ left: 10, top: 5, right: 10, bottom: 5 })
                color: AppTheme.colors.textPrimary
                StyledText { pixelSize: 14; text: Lt.text("paste"); color: AppTheme.colors.bgCommonPrimary }
            }
            Sample { width: parent.width; text: "JBSWY3DPEHPK3PXP" }
        }
        Entry { visible: card.index === 3 || card.index === 4 }
        Row {
            visible: card.index === 4
            spacing: 6
            TickMark { anchors.verticalCenter: parent.verticalCenter; color: card.green; size: ScreenUtil.sp(14) }
            StyledText { text: Lt.text("copy_success"); color: card.green; pixelSize: 13 }
        }
        Column {
            visible: card.index === 5
            width: parent.width
            spacing: 10
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72
                height: 72
                radius: 36
                color: card.green
                TickMark { anchors.centerIn: parent; color: "#FFFFFF"; size: ScreenUtil.sp(34) }
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.text("tips_successfully_bound")
                weight: "semiBold"
                pixelSize: 16
                color: AppTheme.colors.textPrimary
            }
        }
    }
    SafeSvgAsset {
        objectName: "gaTutorialProduct"
        visible: card.index >= 3
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        width: 32
        height: 32
        path: "assets/images/account/ga_tutorial_product.svg"
    }
}
