import QtQuick
import App

// The member filter sheet: user type and user level grids, Reset and Confirm.
Item {
    id: root
    property QtObject sheet: null

    objectName: "memberSelectWidget"
    implicitHeight: column.implicitHeight + ScreenUtil.w(24) + ScreenUtil.w(12)

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(24)
        width: root.width - 2 * ScreenUtil.w(16)
        StyledText { text: Lt.text("finance_user_type"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
        ChoiceGrid {
            objectName: "memberTypeGrid"
            width: parent.width
            labels: root.sheet ? root.sheet.typeLabels : []
            current: root.sheet ? root.sheet.typeIndex : 0
            onPicked: (i) => root.sheet.tapType(i)
        }
        Item { width: 1; height: 10 }
        StyledText { text: Lt.text("my_team_level_9"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textSecondary }
        ChoiceGrid {
            objectName: "memberLevelGrid"
            width: parent.width
            labels: root.sheet ? root.sheet.levelLabels : []
            current: root.sheet ? root.sheet.levelIndex : 0
            onPicked: (i) => root.sheet.tapLevel(i)
        }
        BottomTwoButtonWidget {
            objectName: "memberSelectButtons"
            x: -ScreenUtil.w(16)
            width: root.width
            onReset: root.sheet.reset()
            onConfirm: root.sheet.confirm()
        }
    }

    component ChoiceGrid: Grid {
        id: grid
        property var labels: []
        property int current: 0
        signal picked(int index)
        columns: 3
        spacing: 8
        padding: 10
        readonly property real cell: (width - 2 * padding - 2 * spacing) / 3
        Repeater {
            model: grid.labels
            delegate: SelectableContainer {
                objectName: "memberChoice" + index
                width: grid.cell
                height: 40
                selected: index === grid.current
                onTap: grid.picked(index)
                StyledText {
                    width: grid.cell - 8
                    x: 4
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    text: modelData
                    weight: index === grid.current ? "medium" : "regular"
                    pixelSize: ScreenUtil.sp(12)
                    color: index === grid.current ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                }
            }
        }
    }
}
