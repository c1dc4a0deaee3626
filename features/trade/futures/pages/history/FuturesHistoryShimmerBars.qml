import QtQuick
import App
import App.features.trade

// A placeholder row: lines of two shimmering bars ([startWidth, endWidth, height]) over a divider.
Item {
    id: root
    property var bars: []
    implicitHeight: lines.height + 32 + 1

    Column {
        id: lines
        x: 16
        y: 16
        width: root.width - 32
        spacing: 8
        Repeater {
            model: root.bars
            delegate: Item {
                required property var modelData
                width: lines.width
                height: Math.max(modelData[2], modelData[3] || modelData[2])
                IntoShimmer { width: modelData[0]; height: modelData[2]; Rectangle { anchors.fill: parent; radius: 2; color: AppTheme.colors.blackWhiteA8 } }
                IntoShimmer { anchors.right: parent.right; width: modelData[1]; height: modelData[3] || modelData[2]; Rectangle { anchors.fill: parent; radius: 2; color: AppTheme.colors.blackWhiteA8 } }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: AppTheme.colors.dividerColor
    }
}
