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
    height: column.height + ScreenUtil.h(32)

    Rectangle { anchors.fill: parent; radius: ScreenUtil.r(12); color: AppTheme.colors.bgPopup; MouseArea { anchors.fill: parent } }
    Column {
        id: column
        y: ScreenUtil.h(8)
        width: parent.width
        Item {
            width: parent.width
            height: ScreenUtil.h(52)
            StyledText { anchors.centerIn: parent; text: Lt.text("contract_invite_level_title"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            CustomInkWell {
                objectName: "selectLevelClose"
                anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(32); height: ScreenUtil.w(32)
                onTap: Router.closeBottomSheet()
                ThemedImage { anchors.centerIn: parent; width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary }
            }
        }
        Repeater {
            model: [{ "key": "all", "value": null }, { "key": "contract_rebate_first_level", "value": 1 }, { "key": "contract_rebate_second_level", "value": 2 }]
            delegate: CustomInkWell {
                required property var modelData
                required property int index
                objectName: "selectLevel_" + index
                width: column.width
                height: ScreenUtil.h(52)
                onTap: Router.closeBottomSheet(modelData.value)
                StyledText { x: ScreenUtil.w(16); anchors.verticalCenter: parent.verticalCenter; text: Lt.text(modelData.key); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                ExImage {
                    visible: root.selectedLevel === modelData.value || (root.selectedLevel === undefined && modelData.value === null)
                    name: "icon_checkmark"
                    anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(16)
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(16); height: ScreenUtil.w(16)
                }
            }
        }
    }
}
