import QtQuick
import App

// A decorative background: the toolbar picture at the top right on the assets' toolbar colour.
Rectangle {
    objectName: "assetToolbarImage"
    anchors.fill: parent
    color: AppTheme.colors.assetToolbarImageBg

    ThemedImage {
        objectName: "assetToolbarImagePicture"
        anchors.top: parent.top
        anchors.right: parent.right
        // The picture is drawn at twice the layout's scale.
        width: Math.min(parent.width, 343 / 2)
        height: width * 160 / 343
        source: "assets/images/asset_toolbar_image.png"
    }
    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
        opacity: 0
    }
}
