import QtQuick
import App

// The group picture dialog ({"groupInfo"}): pick a picture, cut it to a square, and it becomes the
// group's picture; Cancel leaves the group as it is.
Item {
    id: root

    property var groupInfo: ({})
    // Already picked by the caller: the dialog is only the cropper, and leaving it closes the dialog.
    property string picturePath: ""
    // Only the cropper: it closes with the cropped file, and the opener uploads it.
    property bool cropOnly: false

    objectName: "setGroupFaceDialog"
    width: ScreenUtil.screenWidth
    height: ScreenUtil.screenHeight

    SetGroupFaceDialogController {
        id: ctl
        groupInfo: root.groupInfo
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.6)
        MouseArea { anchors.fill: parent }
    }

    Rectangle {
        objectName: "setGroupFaceCard"
        x: ScreenUtil.w(32)
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 2 * ScreenUtil.w(32)
        height: column.implicitHeight + 32
        radius: 12
        color: AppTheme.colors.bgCommonPrimary
        MouseArea { anchors.fill: parent }
        Column {
            id: column
            x: ScreenUtil.w(16)
            y: 16
            width: parent.width - 2 * ScreenUtil.w(16)
            spacing: 16
            UploadAvatarView {
                id: picker
                width: parent.width
                height: picker.cropping ? parent.width + 40 : 120
                enabled: !ctl.busy
                startPath: root.picturePath
                onImageCropped: path => root.cropOnly ? Router.closeDialog(path) : ctl.confirm(path)
                onCropCancelled: if (root.picturePath.length > 0) Router.closeDialog()
            }
            StyledText {
                objectName: "setGroupFaceCancel"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !picker.cropping
                text: Lt.text("cancel")
                color: AppTheme.colors.textSecondary
                TapHandler { enabled: !ctl.busy; onTapped: Router.closeDialog() }
            }
        }
    }
}
