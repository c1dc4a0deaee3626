import QtQuick
import App

// A filter chip of the order lists: its text on one line and a small down arrow.
CustomInkWell {
    id: root
    property string text
    // The open-order tab's arrow; the history tabs name their own.
    property string arrow: "assets/ravu_images/trade/arrow_down.svg"
    objectName: "spotFilterChip"
    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, ScreenUtil.h(24))
    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenUtil.w(2)
        Text {
            objectName: root.objectName + "Text"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, ScreenUtil.w(140))
            elide: Text.ElideRight
            maximumLineCount: 1
            textFormat: Text.PlainText
            text: root.text
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Medium
        }
        SafeSvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(12); height: ScreenUtil.w(12)
            objectName: root.objectName + "Arrow"
            path: root.arrow
            colorFilter: AppTheme.colors.textSecondary
        }
    }
}
