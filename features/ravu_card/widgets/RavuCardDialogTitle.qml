import QtQuick
import App

// A card-centre dialog's title: its picture beside the text (a row) or above it (a column).
Item {
    id: root
    property string icon
    property real iconSize: 22
    property bool above: false
    property string text

    objectName: "ravuCardDialogTitle"
    implicitWidth: root.above ? Math.max(picture.width, label.implicitWidth) : picture.width + 8 + label.implicitWidth
    implicitHeight: root.above ? picture.height + 8 + label.implicitHeight : Math.max(picture.height, label.implicitHeight)

    ThemedImage {
        id: picture
        objectName: "ravuCardDialogTitleIcon"
        x: root.above ? (root.width - width) / 2 : (root.width - root.implicitWidth) / 2
        y: root.above ? 0 : (root.height - height) / 2
        width: root.iconSize
        height: root.iconSize
        source: root.icon
    }
    StyledText {
        id: label
        objectName: "ravuCardDialogTitleText"
        x: root.above ? (root.width - implicitWidth) / 2 : picture.x + picture.width + 8
        y: root.above ? picture.height + 8 : (root.height - height) / 2
        text: root.text
        weight: "semiBold"
        pixelSize: ScreenUtil.sp(16)
        color: AppTheme.colors.textPrimary
    }
}
