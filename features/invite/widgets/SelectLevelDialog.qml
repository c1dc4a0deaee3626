import QtQuick
import App

// The level sheet of the record tables: All, Level 1 or Level 2. A tap answers at once; any
// other close answers nothing, which reads as All.
Item {
    id: root
    property var selectedLevel: null
    property bool enableDrag: true
    property bool isScrollControlled: false
    property color backgroundColor: "transparent"

    objectName: "selectLevelDialog"
    width: ScreenUtil.screenWidth
    height: column.height + 32

    Rectangle { anchors.fill: parent; radius: 12; color: AppTheme.colors.bgPopup; MouseArea { anchors.fill: parent } }
    Column {
        id: column
        y: 8
        width: parent.width
        Item {
            width: parent.width
            height: 52
            StyledText { anchors.centerIn: parent; text: Lt.text("contract_invite_level_title"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            CustomInkWell {
                objectName: "selectLevelClose"
                anchors.right: parent.right; anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 32; height: 32
                onTap: Router.closeBottomSheet()
                ThemedImage { anchors.centerIn: parent; width: 24; height: 24; source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary }
            }
        }
        Repeater {
            model: [{ "key": "all", "value": null }, { "key": "contract_rebate_first_level", "value": 1 }, { "key": "contract_rebate_second_level", "value": 2 }]
            delegate: CustomInkWell {
                required property var modelData
                required property int index
                objectName: "selectLevel_" + index
                width: column.width
                height: 52
                onTap: Router.closeBottomSheet(modelData.value)
                StyledText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: Lt.text(modelData.key); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                ExImage {
                    visible: root.selectedLevel === modelData.value || (root.selectedLevel === undefined && modelData.value === null)
                    name: "icon_checkmark"
                    anchors.right: parent.right; anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16; height: 16
                }
            }
        }
    }
}
