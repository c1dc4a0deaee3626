import QtQuick
import App

// Camera or album, and an optional Cancel: closes the sheet (with "camera" or "album" as its
// result), then calls back.
Rectangle {
    id: root

    property string routeName
    property bool showCancel: true
    /// How the option rows place their content: Qt.AlignHCenter or Qt.AlignLeft.
    property int alignment: Qt.AlignHCenter

    signal camera()
    signal album()

    objectName: "selectPickerMedia"
    width: parent ? parent.width : 375
    // The bottom dialog's frame sizes its content by the implicit height.
    implicitHeight: column.implicitHeight + ScreenUtil.h(16)
    height: implicitHeight
    radius: ScreenUtil.r(12)
    color: AppTheme.colors.pageSecondary

    component Option: Item {
        id: option
        // The ExImages entry of the row's picture.
        property string icon
        property string key
        signal chosen()
        width: root.width
        height: Math.max(ScreenUtil.h(56), label.height + ScreenUtil.h(16))
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: (root.alignment & Qt.AlignHCenter) ? (parent.width - width) / 2 : ScreenUtil.w(16)
            spacing: ScreenUtil.w(8)
            ExImage {
                objectName: option.objectName + "Icon"
                anchors.verticalCenter: parent.verticalCenter
                name: option.icon
                width: ScreenUtil.w(24)
                height: ScreenUtil.w(24)
            }
            StyledText {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                // Up to two lines when the text outgrows the row.
                width: Math.min(implicitWidth, option.width - 2 * ScreenUtil.w(16) - ScreenUtil.w(24) - ScreenUtil.w(8))
                text: Lt.text(option.key)
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                maximumLineCount: 2
                color: AppTheme.colors.textPrimary
            }
        }
        TapHandler { onTapped: option.chosen() }
    }

    Column {
        id: column
        width: parent.width
        Option {
            objectName: "pickerCamera"
            icon: "icon_select_dialog_carme"
            key: "upload_photograph"
            onChosen: { Router.closeBottomSheet("camera"); root.camera() }
        }
        Option {
            objectName: "pickerAlbum"
            icon: "icon_select_dialog_image"
            key: "upload_album"
            onChosen: { Router.closeBottomSheet("album"); root.album() }
        }
        Rectangle { visible: root.showCancel; width: parent.width; height: ScreenUtil.h(8); color: AppTheme.colors.pagePrimary }
        Item {
            objectName: "pickerCancel"
            visible: root.showCancel
            width: parent.width
            height: root.showCancel ? ScreenUtil.h(52) : 0
            StyledText {
                anchors.centerIn: parent
                text: Lt.text("cancel")
                maximumLineCount: 1
                color: AppTheme.colors.textPrimary
            }
            TapHandler { onTapped: Router.closeBottomSheet() }
        }
    }
}
