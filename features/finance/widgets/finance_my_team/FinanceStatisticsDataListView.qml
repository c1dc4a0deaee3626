import QtQuick
import App

// Rows of three columns over the screen width less 80 (title half, then a quarter each); the last
// shrinks to stay on one line.
Column {
    id: root
    readonly property real usableWidth: ScreenUtil.screenWidth - ScreenUtil.w(80)
    property var statistics: []
    property string rowName: "financeStatRow"
    Repeater {
        model: root.statistics || []
        Item {
            required property var modelData
            required property int index
            objectName: root.rowName + "_" + index
            width: root.width
            height: 32
            Text { width: root.usableWidth / 2; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData.title; color: AppTheme.colors.textSecondary; elide: Text.ElideRight; font.pointSize: ScreenUtil.spFont(12) }
            Text { objectName: root.rowName + "_" + parent.index + "_percentage"; x: root.usableWidth / 2; width: root.usableWidth / 4; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData.percentage; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
            Text { objectName: root.rowName + "_" + parent.index + "_amount"; x: root.usableWidth * 3 / 4; width: root.usableWidth / 4; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; textFormat: Text.PlainText; text: parent.modelData.amount; color: AppTheme.colors.textPrimary; fontSizeMode: Text.HorizontalFit; minimumPointSize: 10; font.pointSize: ScreenUtil.spFont(12) }
        }
    }
}
