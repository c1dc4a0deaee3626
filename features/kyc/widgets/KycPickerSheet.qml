import QtQuick
import App

// The photo source choice over the page: camera or album; a tap outside (or Cancel) closes it.
Item {
    id: root

    property string title: Lt.text("kyc_select_picture")
    property bool showCancel: false
    property bool centred: false

    signal camera()
    signal album()

    objectName: "kycPickerSheet"
    anchors.fill: parent
    visible: false
    z: 100

    function open() { root.visible = true }
    function close() { root.visible = false }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.colors.paletteBlackA40
        MouseArea { anchors.fill: parent; onClicked: root.close() }
    }
    Rectangle {
        objectName: "kycPickerPanel"
        anchors.bottom: parent.bottom
        width: parent.width
        height: content.height + 32
        radius: 12
        color: AppTheme.colors.bgCommonPrimary
        MouseArea { anchors.fill: parent }
        Column {
            id: content
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 8
            StyledText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                weight: "semiBold"
                pixelSize: ScreenUtil.sp(16)
                color: AppTheme.colors.textPrimary
            }
            Repeater {
                model: [{ "name": "kycPickerCamera", "icon": "icon_select_dialog_carme", "key": "upload_photograph" },
                        { "name": "kycPickerAlbum", "icon": "icon_select_dialog_image", "key": "upload_album" }]
                Item {
                    objectName: modelData.name
                    width: content.width
                    height: 56
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.horizontalCenter: root.centred ? parent.horizontalCenter : undefined
                        spacing: 12
                        ExImage { name: modelData.icon; width: 24; height: 24 }
                        StyledText { text: Lt.text(modelData.key); color: AppTheme.colors.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            root.close()
                            if (index === 0) root.camera(); else root.album()
                        }
                    }
                }
            }
            Item {
                objectName: "kycPickerCancel"
                visible: root.showCancel
                width: content.width
                height: visible ? 48 : 0
                StyledText { anchors.centerIn: parent; text: Lt.text("cancel"); color: AppTheme.colors.textSecondary }
                MouseArea { anchors.fill: parent; onClicked: root.close() }
            }
        }
    }
}
