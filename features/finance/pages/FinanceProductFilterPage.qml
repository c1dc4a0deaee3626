import QtQuick
import App

// The product kind picker of the filter; a row closes the sheet with its code.
Rectangle {
    id: root
    property int current: 0
    readonly property var ctrl: binding.safeController
    objectName: "financeProductFilterPage"
    width: parent ? parent.width : 375
    height: ScreenUtil.screenHeight * 0.57
    color: AppTheme.colors.bgCommonPrimary
    radius: 16
    PageControllerBinding { id: binding; typeName: "FinanceProductFilterLogic" }

    Text { textFormat: Text.PlainText; id: title; x: 16; y: 16; text: Lt.text("finance_product"); color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(16); font.weight: Font.Medium }
    ThemedImage { objectName: "financeProductFilterClose"; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: title.verticalCenter; width: 24; height: 24; source: "assets/images/icon_close_dialog.svg"; TapHandler { onTapped: Router.closeBottomSheet() } }
    Column {
        y: 52
        width: parent.width
        Repeater {
            model: root.ctrl ? root.ctrl.productTypes : []
            Item {
                required property var modelData
                objectName: "financeProductFilterRow_" + modelData.value
                width: root.width
                height: 48
                Text { x: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
                ThemedImage { visible: parent.modelData.value === root.current; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/common/ic_checked_green.svg" }
                TapHandler { onTapped: Router.closeBottomSheet(parent.modelData.value) }
            }
        }
    }
}
