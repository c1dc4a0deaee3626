import QtQuick
import App

// A title at the start and its value at the end, both on the bottom line. A title with a tip is
// underlined with dashes and opens the tip when tapped.
Item {
    id: root
    property string title
    property string value
    property string valueName
    property string tip
    property real topGap: 0
    signal tipTapped()
    implicitHeight: Math.max(titleText.implicitHeight, valueText.implicitHeight) + root.topGap

    Text {
        id: titleText
        objectName: root.valueName.length > 0 ? root.valueName + "Title" : ""
        anchors.bottom: parent.bottom
        width: Math.max(0, Math.min(implicitWidth, root.width * 0.6))
        wrapMode: Text.Wrap
        text: root.title
        font.pointSize: ScreenUtil.spFont(12)
        color: AppTheme.colors.textSecondary
        Row {
            visible: root.tip.length > 0
            anchors.top: parent.bottom
            anchors.topMargin: 1
            spacing: 2
            clip: true
            width: parent.width
            Repeater {
                model: Math.max(0, Math.ceil(titleText.width / 5))
                delegate: Rectangle { width: 3; height: 0.5; color: AppTheme.colors.border }
            }
        }
        TapHandler {
            enabled: root.tip.length > 0
            onTapped: root.tipTapped()
        }
    }
    Text {
        id: valueText
        objectName: root.valueName
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: Math.max(0, Math.min(implicitWidth, root.width - titleText.width - 16))
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        text: root.value
        font.pointSize: ScreenUtil.spFont(12)
        font.weight: Font.Medium
        color: AppTheme.colors.textPrimary
    }
}
