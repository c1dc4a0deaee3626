import QtQuick
import App

// The type sheet of the release record: one row per option, the chosen one checked; a tap
// chooses and closes.
Column {
    id: root
    property QtObject owner: null
    objectName: "leftSingleCheckWidget"
    width: (Window.width > 0 ? Window.width : 375) - 32
    spacing: 0
    Item {
        width: parent.width; height: 30
        StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("type"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
    }
    Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
    Item { width: 1; height: 10 }
    Repeater {
        model: root.owner ? root.owner.typeOptions : []
        RowTwoElementWidget {
            required property var modelData
            required property int index
            objectName: "rowTwoElement" + index
            checkName: "rowTwoElementCheck" + index
            width: root.width
            text: modelData.label
            checked: modelData.selected
            onTap: { root.owner.selectType(index); Router.closeBottomSheet() }
        }
    }
}
