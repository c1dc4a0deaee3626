import QtQuick
import App

// The avatar picker: six default pictures, or an own picture from the camera or album cut to a
// square in our cropper (the circle shows what others see). Confirm hands the choice of the tab
// shown to the edit-profile controller.
Item {
    id: root

    property string routeName
    property int tabIndex: 0
    property string selectedDefaultAvatar: ""
    property string uploadedImagePath: ""
    property bool cropping: cropper.sourcePath.length > 0
    readonly property QtObject ctl: binding.safeController
    readonly property bool canConfirm: root.tabIndex === 1 ? root.uploadedImagePath.length > 0
                                                           : root.selectedDefaultAvatar.length > 0

    objectName: "selectProfileView"
    width: parent ? parent.width : 375
    height: parent ? parent.height : 450

    PageControllerBinding {
        id: binding
        typeName: "EditProfileController"
        createController: false
        deleteOnClose: false
    }

    AvatarCropper {
        id: cropper
        objectName: "avatarCropper"
    }

    Row {
        id: tabs
        x: 16
        spacing: 24
        height: 36
        Repeater {
            model: ["tab_default", "upload"]
            Column {
                id: tab
                required property string modelData
                required property int index
                objectName: "selectProfileTab" + index
                spacing: 4
                StyledText {
                    text: Lt.text(tab.modelData)
                    weight: root.tabIndex === tab.index ? "semiBold" : "regular"
                    color: root.tabIndex === tab.index ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 16
                    height: 3
                    radius: 1.5
                    visible: root.tabIndex === tab.index
                    color: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: root.tabIndex = tab.index }
            }
        }
    }

    // Default pictures.
    Column {
        objectName: "defaultAvatarListView"
        visible: root.tabIndex === 0
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        x: 16
        width: parent.width - 32
        spacing: 20
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("tips_choose_profile")
            color: AppTheme.colors.textSecondary
        }
        Grid {
            width: parent.width
            columns: 3
            rowSpacing: 20
            columnSpacing: (width - 3 * 60) / 2
            Repeater {
                model: root.ctl ? root.ctl.defaultAvatars : []
                Item {
                    id: avatarCell
                    required property string modelData
                    required property int index
                    objectName: "defaultAvatar" + index
                    width: 60
                    height: 60
                    CircleUserAvatar {
                        anchors.fill: parent
                        imageUrl: avatarCell.modelData
                    }
                    ThemedImage {
                        objectName: "defaultAvatarCheck" + avatarCell.index
                        visible: root.selectedDefaultAvatar === avatarCell.modelData
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: 16
                        height: 16
                        source: AppThemeData.asset("assets/images/common/ic_radio_checked.svg")
                    }
                    TapHandler { onTapped: root.selectedDefaultAvatar = avatarCell.modelData }
                }
            }
        }
    }

    // Own picture.
    Column {
        objectName: "uploadAvatarView"
        visible: root.tabIndex === 1 && !root.cropping
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        x: 16
        width: parent.width - 32
        spacing: 20
        StyledText {
            width: parent.width
            wrapMode: Text.Wrap
            text: Lt.text("tips_upload_profile")
            color: AppTheme.colors.textSecondary
        }
        Item {
            objectName: "uploadAvatarPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60
            height: 60
            Rectangle {
                anchors.fill: parent
                radius: 30
                visible: root.uploadedImagePath.length === 0
                color: AppTheme.colors.bgButtonGray
                ThemedImage {
                    anchors.centerIn: parent
                    width: 28
                    height: 28
                    source: "assets/images/account/face_scan.svg"
                    tint: AppTheme.colors.textTertiary
                }
            }
            RoundedImage {
                anchors.fill: parent
                visible: root.uploadedImagePath.length > 0
                source: root.uploadedImagePath.length > 0 ? "file://" + root.uploadedImagePath : ""
                radius: 30
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 16
                height: 16
                radius: 8
                color: AppTheme.colors.themeNormal
                StyledText { anchors.centerIn: parent; text: "+"; weight: "bold"; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textOnBtn }
            }
            TapHandler { onTapped: cropper.pick(1) }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            StyledText {
                objectName: "uploadFromAlbum"
                text: Lt.text("upload_album")
                color: AppTheme.colors.themeNormal
                TapHandler { onTapped: cropper.pick(1) }
            }
            StyledText {
                objectName: "uploadFromCamera"
                text: Lt.text("upload_photograph")
                color: AppTheme.colors.themeNormal
                TapHandler { onTapped: cropper.pick(0) }
            }
        }
    }

    // The cropper: drag the picture and zoom it under a square frame with its circle.
    Item {
        id: cropArea
        objectName: "avatarCropArea"
        visible: root.tabIndex === 1 && root.cropping
        anchors.top: tabs.bottom
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width - 32, root.height - tabs.height - 90)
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
            TapHandler { onTapped: cropper.clear() }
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
                        root.uploadedImagePath = path
                    cropper.clear()
                }
            }
        }
    }

    Rectangle {
        objectName: "selectProfileConfirm"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        x: 16
        width: parent.width - 32
        height: 44
        radius: 22
        visible: !root.cropping
        color: root.canConfirm ? AppTheme.colors.btnPrimary : AppTheme.colors.btnPrimaryDisabled
        StyledText {
            anchors.centerIn: parent
            text: Lt.text("confirm")
            weight: "semiBold"
            color: AppTheme.colors.textOnBtn
        }
        TapHandler {
            onTapped: {
                if (!root.canConfirm || !root.ctl)
                    return
                const value = root.tabIndex === 1 ? root.uploadedImagePath : root.selectedDefaultAvatar
                const isDefault = root.tabIndex === 0
                Router.closeBottomSheet()
                root.ctl.chooseAvatar(value, isDefault)
            }
        }
    }
}
