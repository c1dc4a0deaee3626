import QtQuick
import App

// The invite lists' empty state: a picture, a text and "Invite Now", which opens the poster sheet.
Column {
    id: root
    property string text: Lt.text("no_reward")
    property real topGap: 50
    property real pictureSize: 100

    objectName: "emptyInviteWidget"
    width: parent ? parent.width : ScreenUtil.screenWidth

    InvitePosterActions { id: posters }

    Item { width: 1; height: root.topGap }
    ThemedImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.pictureSize
        height: root.pictureSize
        source: "assets/images/invite/empty_invite_reward.svg"
    }
    Item { width: 1; height: 4 }
    StyledText {
        objectName: "emptyInviteText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
        pixelSize: 14
        color: AppTheme.colors.textSecondary
    }
    Item { width: 1; height: 16 }
    XTextButton {
        backgroundColor: AppTheme.colors.btnPrimary
        objectName: "emptyInviteNow"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 165
        height: 40
        onPressed: posters.openSharePoster()
        StyledText {
            pixelSize: 14
            text: Lt.text("invite_now")
            weight: "medium"
            color: AppTheme.colors.textOnBtn
        }
    }
    Item { width: 1; height: 16 }
}
