import QtQuick
import App
import App.features.share

// The order and income posters: one poster with the user's invitation, then Save, Copy Link and
// More. Each action works on this sheet's own poster.
Item {
    id: root

    property var sheetState: null
    readonly property bool orderPoster: root.sheetState ? root.sheetState.orderPoster : true

    objectName: "aiOrderSharePosterSheet"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    PageControllerBinding {
        id: binding
        typeName: "ShareInviteController"
    }
    readonly property QtObject ctl: binding.safeController
    readonly property bool signedIn: ctl ? ctl.signedIn : false

    Rectangle {
        anchors.fill: parent
        color: AppTheme.isDarkMode ? Qt.rgba(0.2, 0.2, 0.2, 238 / 255) : Qt.rgba(0, 0, 0, 153 / 255)
        MouseArea {
            anchors.fill: parent
            onClicked: Router.closeDialog()
        }
    }

    // The invitation strip under both posters.
    component InviteStrip: Rectangle {
        id: strip
        property bool signedIn: false
        property string inviteCode
        property string inviteLink
        property string line
        height: 64
        color: AppTheme.colors.staticWhite
        Column {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 24 - 48
            spacing: 2
            // The code is what the poster carries: the line shrinks to show all of it, never cut.
            StyledText {
                objectName: "posterInviteCode"
                visible: strip.signedIn
                width: parent.width
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: ScreenUtil.pxFont(6)
                text: Lt.format("invite_code_share", [strip.inviteCode])
                weight: "bold"
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.staticBlack
            }
            StyledText {
                objectName: "posterStripLine"
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
                text: strip.line
                pixelSize: ScreenUtil.sp(9)
                color: AppTheme.colors.textSecondary
            }
        }
        QrImageWithLogo {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            size: ScreenUtil.w(40)
            qrData: strip.inviteLink
        }
    }

    PosterBoundary {
        id: poster
        objectName: root.orderPoster ? "aiOrderPoster" : "aiIncomePoster"
        posterKey: root.sheetState ? root.sheetState.posterKey : ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.orderPoster ? root.height * 0.12 : 100
        width: root.orderPoster ? Math.min(292, root.width - 32) : Math.min(218, root.width - 32)
        height: root.orderPoster ? card.implicitHeight : width * 362 / 218
        MouseArea { anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            color: AppTheme.colors.staticBlack
        }
        Column {
            id: card
            width: parent.width
            Column {
                width: parent.width
                topPadding: 16
                spacing: 8
                Row {
                    anchors.horizontalCenter: root.orderPoster ? parent.horizontalCenter : undefined
                    x: root.orderPoster ? 0 : 14
                    spacing: 4
                    ThemedImage { width: 20; height: 20; source: "assets/image/light/icon_invite_logo.png" }
                    StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("invite_dialog_logo"); weight: "bold"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.staticWhite }
                }
                StyledText {
                    objectName: "posterHeadline"
                    x: 14
                    width: parent.width - 28
                    horizontalAlignment: root.orderPoster ? Text.AlignHCenter : Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: root.orderPoster ? Lt.text("ai_invest_benefit") : (root.sheetState ? root.sheetState.shareText : "")
                    weight: "bold"
                    pixelSize: ScreenUtil.sp(15)
                    color: AppTheme.colors.staticWhite
                }
                StyledText {
                    x: 14
                    width: parent.width - 28
                    horizontalAlignment: root.orderPoster ? Text.AlignHCenter : Text.AlignLeft
                    wrapMode: Text.Wrap
                    text: root.orderPoster ? Lt.text("product_intro") : Lt.text("ai_invest_slogan")
                    objectName: "posterIntro"
                    pixelSize: ScreenUtil.sp(11)
                    color: AppTheme.colors.textSecondary
                }
                ThemedImage {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(287, parent.width)
                    height: width * 230 / 287
                    fit: "contain"
                    source: "assets/image/light/icon_ai_share_bg.png"
                }
            }
        }
        InviteStrip {
            anchors.bottom: root.orderPoster ? undefined : parent.bottom
            y: root.orderPoster ? card.height : 0
            width: parent.width
            signedIn: root.signedIn
            inviteCode: root.ctl ? root.ctl.inviteCode : ""
            inviteLink: root.ctl ? root.ctl.inviteLink : ""
            line: root.orderPoster ? Lt.text("join_invitation") : Lt.text("morventa_navigation")
        }
    }

    ShareSheetPanel {
        objectName: "aiOrderSharePanel"
        anchors.bottom: parent.bottom
        width: root.width - 32
        bottomSpace: 24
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
        onAction: (id, cell) => {
            if (!root.sheetState)
                return
            if (id === "save") root.sheetState.save()
            else if (id === "copy") root.sheetState.copyLink()
            else root.sheetState.more(cell)
        }
    }
}
