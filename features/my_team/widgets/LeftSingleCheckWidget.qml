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
        Column {
            required property var modelData
            required property int index
            objectName: "rowTwoElement" + index
            width: root.width; spacing: 10; bottomPadding: 16
            Item {
                width: parent.width; height: 22
                StyledText { anchors.verticalCenter: parent.verticalCenter; text: modelData.label; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                Image {
                    objectName: "rowTwoElementCheck" + index
                    visible: modelData.selected
                    anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; width: 14; height: 14; sourceSize.width: 14
                    source: "qrc:/assets/images/my_team/my_team_single_check_img.svg"
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            TapHandler { onTapped: { root.owner.selectType(index); Router.closeBottomSheet() } }
        }
    }
}
