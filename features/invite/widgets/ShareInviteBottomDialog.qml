import QtQuick
import App
import App.features.share

// The general invite poster sheet: the poster and Save, Copy Link, More.
Item {
    id: root
    objectName: "shareInviteBottomDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    PageControllerBinding {
        id: binding
        typeName: "ShareInviteController"
    }
    readonly property QtObject ctl: binding.safeController
    InviteShareActions { id: actions }

    MouseArea {
        anchors.fill: parent
        onClicked: Router.closeDialog()
    }
    InvitePoster {
        objectName: "generalPoster"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(120, Math.max(56, root.height * 0.1))
        width: Math.min(330, root.width - 32)
        posterKey: root.ctl ? root.ctl.invitePosterKey : ""
        inviteCode: root.ctl ? root.ctl.inviteCode : ""
        inviteLink: root.ctl ? root.ctl.inviteLink : ""
        signedIn: root.ctl ? root.ctl.signedIn : false
    }
    ShareSheetPanel {
        objectName: "generalSharePanel"
        anchors.bottom: parent.bottom
        width: root.width - 32
        bottomSpace: 50 + ScreenUtil.bottomSafeInset
        fixedType: true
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
            if (id === "save") actions.save(root.ctl.invitePosterKey)
            else if (id === "copy") actions.copy(root.ctl.inviteLink, "copy_success")
            else actions.saveShare(root.ctl.invitePosterKey)
        }
    }
}
