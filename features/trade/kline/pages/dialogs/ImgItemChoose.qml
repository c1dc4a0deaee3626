import QtQuick
import App

// A picture choice of the cross-line sheet: the picture in a rounded box (framed when chosen) and its label.
Column {
    id: root

    property bool selected: false
    property string asset
    property string label
    signal chosen()

    spacing: 11

    CustomInkWell {
        objectName: root.objectName + "Box"
        width: root.width
        height: picture.height + 32
        onTap: if (!root.selected) root.chosen()
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: AppTheme.colors.inputBackground
            border.width: root.selected ? 1 : 0
            border.color: "#151517"
        }
        ThemedImage {
            id: picture
            x: 16
            y: 16
            width: parent.width - 32
            height: width * 90 / 260
            source: AppThemeData.asset(root.asset)
            recolor: ({ "#17C186": AppTheme.colors.positive, "#FD5760": AppTheme.colors.negative })
        }
    }
    Text {
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        text: root.label
        color: root.selected ? AppTheme.colors.textIconCommonPrimary : AppTheme.colors.textIconCommonTertiary
        font.family: AppTheme.fontFamily
        font.pixelSize: 12
    }
}
