import QtQuick
import App

// The period grid: two columns of selectable cells; a tap reports the period's index.
Grid {
    id: root
    objectName: "optionsSelectTime"
    property var periods: []
    property int selectedIndex: -1
    signal picked(int index)

    x: ScreenUtil.w(16)
    columns: 2
    columnSpacing: ScreenUtil.w(12)
    rowSpacing: ScreenUtil.w(8)
    readonly property real cellWidth: (ScreenUtil.screenWidth - ScreenUtil.w(2 * 16) - ScreenUtil.w(12)) / 2

    Repeater {
        model: root.periods
        SelectableContainer {
            id: cell
            required property var modelData
            required property int index
            objectName: "optionsPeriod_" + index
            width: root.cellWidth
            height: ScreenUtil.w(40)
            selected: index === root.selectedIndex
            hideCheckMark: true
            StyledText {
                anchors.centerIn: parent
                text: cell.modelData.label
                weight: "medium"
                pixelSize: ScreenUtil.sp(12)
                color: AppTheme.colors.textPrimary
            }
            TapHandler { onTapped: root.picked(cell.index) }
        }
    }
}
