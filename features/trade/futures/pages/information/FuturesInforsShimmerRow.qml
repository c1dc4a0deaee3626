import QtQuick
import App
import App.features.trade

// A placeholder row of the contract information tabs: lines of two shimmering bars, one at each
// end, over a divider.
Item {
    id: root
    /// One [startWidth, endWidth] pair per line.
    property var bars: [[96, 67]]
    property real inset: 16
    /// Above and below the bars; the side inset unless given.
    property real verticalInset: root.inset
    property real lineGap: 8
    implicitHeight: lines.height + 2 * root.verticalInset + 1

    Column {
        id: lines
        x: root.inset
        y: root.verticalInset
        width: root.width - 2 * root.inset
        spacing: root.lineGap
        Repeater {
            model: root.bars
            delegate: Item {
                required property var modelData
                width: lines.width
                height: 13
                IntoShimmer { width: modelData[0]; height: 13; Rectangle { width: parent.width; height: 13; radius: 2; color: AppTheme.colors.blackWhiteA8 } }
                IntoShimmer { anchors.right: parent.right; width: modelData[1]; height: 13; Rectangle { width: parent.width; height: 13; radius: 2; color: AppTheme.colors.blackWhiteA8 } }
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
