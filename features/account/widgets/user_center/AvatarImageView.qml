import QtQuick
import App
import App.features.account

// One default picture of the avatar picker, with the check mark while it is the chosen one.
Item {
    id: root

    property string imageUrl
    property string selectedAvatar

    signal tap(string imageUrl)

    objectName: "avatarImageView"
    width: ScreenUtil.w(60)
    height: ScreenUtil.w(60)

    CircleUserAvatar {
        anchors.fill: parent
        imageUrl: root.imageUrl
    }
    ThemedImage {
        objectName: root.objectName + "Check"
        visible: root.imageUrl.length > 0 && root.imageUrl === root.selectedAvatar
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        source: AppTheme.isDarkMode ? "assets/ravu_images/account/check_dark.svg" : "assets/ravu_images/account/check_light.svg"
    }
    TapHandler { onTapped: root.tap(root.imageUrl) }
}
