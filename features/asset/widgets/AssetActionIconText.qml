import QtQuick
import App

// The icon-with-caption action of the asset tabs: a bordered rounded box with the icon, the
// caption under it. Callers wrap it in a tap area.
Column {
    id: root
    property string icon
    property string caption
    property real boxSize: 42
    property real iconSize: 24
    property real cornerRadius: 10
    property color backgroundColor: "transparent"
    property color borderColor: AppTheme.colors.borderDefault
    property color iconColor: AppTheme.colors.textPrimary

    // At least 70 high under its 4 top margin, the box and caption centred in it.
    readonly property real _extra: Math.max(0, 70 - (box.height + spacing + label.implicitHeight))
    topPadding: 4 + _extra / 2
    bottomPadding: _extra / 2
    spacing: 4
    width: Math.max(box.width, label.implicitWidth)

    Rectangle {
        id: box
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.boxSize
        height: root.boxSize
        radius: root.cornerRadius
        color: root.backgroundColor
        border.width: 1
        border.color: root.borderColor
        ThemedImage {
            anchors.centerIn: parent
            width: root.iconSize
            height: root.iconSize
            source: root.icon
            tint: root.iconColor
        }
    }
    Text {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        text: root.caption
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(12)
        font.weight: Font.Medium
        lineHeightMode: Text.FixedHeight
        lineHeight: 1.2 * ScreenUtil.fontPixels(font)
    }
}
