import QtQuick
import App

// Rows of three columns (title half, then a quarter each); the last shrinks to stay on one line.
Column {
    id: root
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
            Text { width: root.width / 2; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData.title; color: AppTheme.colors.textSecondary; elide: Text.ElideRight; font.pointSize: ScreenUtil.spFont(12) }
            Text { objectName: root.rowName + "_" + parent.index + "_percentage"; x: root.width / 2; width: root.width / 4; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData.percentage; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(12) }
            Text { objectName: root.rowName + "_" + parent.index + "_amount"; x: root.width * 3 / 4; width: root.width / 4; anchors.verticalCenter: parent.verticalCenter; horizontalAlignment: Text.AlignRight; textFormat: Text.PlainText; text: parent.modelData.amount; color: AppTheme.colors.textPrimary; fontSizeMode: Text.HorizontalFit; minimumPointSize: 10; font.pointSize: ScreenUtil.spFont(12) }
        }
    }
}
