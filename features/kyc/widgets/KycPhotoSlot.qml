import QtQuick
import App

// One photo slot: the picked file (or the placeholder), the Upload chip and size note while empty,
// the delete button while picked, and the upload progress cover strictly between 0 and 1.
Item {
    id: root

    property string localPath
    property real progress: 0
    property string placeholder: "id_card_front"

    signal upload()
    signal remove()

    readonly property bool picked: root.localPath !== ""

    height: 196

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: AppTheme.colors.cardBg1
        clip: true
        Image {
            objectName: root.objectName + "Picture"
            anchors.fill: parent
            visible: root.picked
            fillMode: Image.PreserveAspectCrop
            source: root.picked ? "file://" + root.localPath : ""
        }
        ExImage {
            objectName: root.objectName + "Placeholder"
            anchors.centerIn: parent
            visible: !root.picked
            name: root.placeholder
            // Natural size: the card's clear middle then sits wholly under the Upload chip.
            width: 160
            height: 100
        }
    }
    Rectangle {
        objectName: root.objectName + "Upload"
        visible: !root.picked
        anchors.centerIn: parent
        width: chip.implicitWidth + 32
        height: 36
        radius: 18
        color: AppTheme.colors.textPrimary
        Row {
            id: chip
            anchors.centerIn: parent
            spacing: 6
            ThemedImage {
                objectName: "kycUploadIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: "assets/images/kyc/icon_upload.svg"
                tint: AppTheme.colors.textOnButton
            }
            StyledText {
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("upload")
                weight: "medium"
                color: AppTheme.colors.textOnButton
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.upload() }
    }
    StyledText {
        objectName: root.objectName + "SizeNote"
        visible: !root.picked
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        text: Lt.text("ravu_file_size_limit") + "：3MB（png，jpeg，jpg）"
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textSecondary
    }
    Rectangle {
        objectName: root.objectName + "Delete"
        visible: root.picked
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 36
        height: 36
        color: "transparent"
        ThemedImage { anchors.fill: parent; source: "assets/ravu_images/kyc/card_id_delete.png" }
        MouseArea { anchors.fill: parent; onClicked: root.remove() }
    }
    Rectangle {
        objectName: root.objectName + "Progress"
        visible: root.progress > 0 && root.progress < 1
        anchors.fill: parent
        radius: 12
        color: "#80000000" // half-transparent black in both themes
        Column {
            anchors.centerIn: parent
            spacing: 8
            Rectangle {
                objectName: root.objectName + "ProgressBar"
                width: 120
                height: 4
                radius: 2
                color: AppTheme.colors.paletteGrey
                Rectangle { width: parent.width * root.progress; height: parent.height; radius: 2; color: AppTheme.colors.staticWhite }
            }
            StyledText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Lt.message("image_uploading", [Math.floor(root.progress * 100)])
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.staticWhite
            }
        }
    }
}
