import QtQuick
import App

// The more-interval drop-down's panel: the intervals after the bar's first five in a grid, the
// chosen one marked, a tap choosing one. Its owner closes the drop-down.
Item {
    id: root
    objectName: "klineMoreIntervalWidget"
    property var intervals: []
    /// Index into intervals of the shown interval; -1 for none among them.
    property int selectedIndex: -1
    property int crossAxisCount: 4
    property real childAspectRatio: 3
    signal selected(int index)

    readonly property real cellWidth: Math.max(0, (width - 32 - 8 * (crossAxisCount - 1)) / Math.max(1, crossAxisCount))
    readonly property real cellHeight: Math.max(28, cellWidth / Math.max(0.1, childAspectRatio))
    implicitHeight: grid.height + 30 + 0.5 + 16

    // Square at the top under the bar, the two bottom corners rounded.
    Rectangle {
        anchors.fill: parent
        radius: 10
        color: AppTheme.colors.bgCommonPrimary
    }
    Rectangle {
        width: parent.width
        height: Math.min(parent.height, 10)
        color: AppTheme.colors.bgCommonPrimary
    }

    Grid {
        id: grid
        x: 16
        y: 15
        columns: root.crossAxisCount
        rowSpacing: 10
        columnSpacing: 8
        Repeater {
            model: root.intervals
            delegate: Item {
                id: cell
                required property int index
                required property string modelData
                readonly property bool chosen: root.selectedIndex === index
                objectName: "klineOverflow_" + index
                width: root.cellWidth
                height: root.cellHeight
                Rectangle {
                    objectName: "klineOverflowBox_" + cell.index
                    anchors.centerIn: parent
                    width: parent.width
                    height: 28
                    radius: 4
                    color: cell.chosen ? AppTheme.colors.brandBg : "transparent"
                    Text {
                        objectName: "klineOverflowText_" + cell.index
                        anchors.centerIn: parent
                        textFormat: Text.PlainText
                        text: cell.modelData
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(12)
                        lineHeight: 16
                        lineHeightMode: Text.FixedHeight
                        color: cell.chosen ? "#FF00ADCB" : AppTheme.colors.textSecondary
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.selected(cell.index) }
            }
        }
    }
    Rectangle {
        y: grid.y + grid.height + 15
        width: parent.width
        height: 0.5
        color: AppTheme.colors.bgStrokePrimaryLine
    }
}
