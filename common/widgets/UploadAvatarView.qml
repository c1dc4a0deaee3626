import QtQuick
import App

// The own picture: the placeholder or the last cropped picture in a circle; a tap offers camera or
// album, and the picked picture is cut to a square in our cropper.
Item {
    id: root

    property string imagePath: ""
    // A picture picked before the view opened: the view starts in the cropper with it.
    property string startPath: ""
    readonly property bool cropping: cropper.sourcePath.length > 0

    signal imageCropped(string path)
    // The cropper was left without a picture (Cancel, or a start picture that cannot be read).
    signal cropCancelled()

    Component.onCompleted: {
        if (root.startPath.length > 0 && !cropper.setSource(root.startPath))
            root.cropCancelled()
    }

    objectName: "uploadAvatarView"

    AvatarCropper {
        id: cropper
        objectName: "avatarCropper"
    }

    Column {
        visible: !root.cropping
        width: parent.width
        spacing: ScreenUtil.h(20)
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("tips_upload_profile")
            color: AppTheme.colors.textSecondary
        }
        Item {
            objectName: "uploadAvatarPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenUtil.w(60)
            height: ScreenUtil.w(60)
            ThemedImage {
                objectName: "uploadAvatarPlaceholder"
                anchors.fill: parent
                visible: root.imagePath.length === 0
                source: "assets/ravu_images/account/user_upload_head.svg"
            }
            RoundedImage {
                anchors.fill: parent
                visible: root.imagePath.length > 0
                source: root.imagePath.length > 0 ? "file://" + root.imagePath : ""
                radius: width / 2
                fillMode: Image.PreserveAspectCrop
            }
            ThemedImage {
                objectName: "uploadAvatarAdd"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: ScreenUtil.w(16)
                height: ScreenUtil.w(16)
                source: "assets/ravu_images/account/user_head_add.svg"
            }
            TapHandler { onTapped: cropper.choose() }
        }
    }

    // The cropper: drag the picture and zoom it under a square frame with its circle.
    Item {
        id: cropArea
        objectName: "avatarCropArea"
        visible: root.cropping
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, root.height - 40)
        height: width
        clip: true

        readonly property real side: width
        readonly property real baseScale: cropper.sourceSize.width > 0
                                          ? side / Math.min(cropper.sourceSize.width, cropper.sourceSize.height) : 1
        property real zoom: 1
        readonly property real scale: baseScale * zoom

        Image {
            id: picture
            objectName: "avatarCropPicture"
            source: cropper.sourcePath.length > 0 ? "file://" + cropper.sourcePath : ""
            width: cropper.sourceSize.width * cropArea.scale
            height: cropper.sourceSize.height * cropArea.scale
            x: (cropArea.side - width) / 2
            y: (cropArea.side - height) / 2
            onWidthChanged: { x = Math.min(0, Math.max(cropArea.side - width, x)) }
            onHeightChanged: { y = Math.min(0, Math.max(cropArea.side - height, y)) }
            DragHandler {
                xAxis.minimum: cropArea.side - picture.width
                xAxis.maximum: 0
                yAxis.minimum: cropArea.side - picture.height
                yAxis.maximum: 0
            }
        }
        WheelHandler {
            onWheel: (event) => cropArea.zoom = Math.max(1, Math.min(4, cropArea.zoom * (event.angleDelta.y > 0 ? 1.1 : 0.9)))
        }
        // The square is what is kept; the circle is how it shows.
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: AppTheme.colors.textOnBtn
        }
        Rectangle {
            objectName: "avatarCropCircle"
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: AppTheme.colors.themeNormal
        }
    }
    Row {
        visible: cropArea.visible
        anchors.top: cropArea.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 24
        StyledText {
            objectName: "avatarZoomOut"
            text: "−"
            weight: "bold"
            color: AppTheme.colors.textPrimary
            TapHandler { onTapped: cropArea.zoom = Math.max(1, cropArea.zoom / 1.25) }
        }
        StyledText {
            objectName: "avatarZoomIn"
            text: "+"
            weight: "bold"
            color: AppTheme.colors.textPrimary
            TapHandler { onTapped: cropArea.zoom = Math.min(4, cropArea.zoom * 1.25) }
        }
        StyledText {
            objectName: "avatarCropCancel"
            text: Lt.text("cancel")
            color: AppTheme.colors.textSecondary
            TapHandler {
                onTapped: {
                    cropper.cancel()
                    root.cropCancelled()
                }
            }
        }
        StyledText {
            objectName: "avatarCropDone"
            text: Lt.text("cropper")
            weight: "semiBold"
            color: AppTheme.colors.themeNormal
            TapHandler {
                onTapped: {
                    const path = cropper.crop(-picture.x / cropArea.scale, -picture.y / cropArea.scale, cropArea.side / cropArea.scale)
                    if (path.length > 0)
                        root.imageCropped(path)
                    cropper.clear()
                }
            }
        }
    }
}
