import QtQuick
import App
import App.features.ai

// "Increase Available Balance": deposit or transfer in.
AiSheetFrame {
    id: root

    property int selectedIndex: -1
    /// The opener's entries: name, the action key ("recharge", "transfer") and the icon.
    property var items: []

    objectName: "aiAddBalanceSheet"
    title: Lt.text("increase_available_balance")
    pickerHeader: true
    color: AppTheme.colors.bgCommonPrimary

    Repeater {
        model: root.items
        Item {
            required property var modelData
            required property int index
            objectName: "aiAddBalanceRow_" + index
            width: parent.width
            height: ScreenUtil.h(50) + 0.5
            Row {
                y: (ScreenUtil.h(50) - height) / 2
                spacing: ScreenUtil.w(6)
                ExImage { anchors.verticalCenter: parent.verticalCenter; name: modelData.extra; width: ScreenUtil.w(14); height: ScreenUtil.h(14) }
                AiLabelText {
                    objectName: "aiAddBalanceText_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    size: 14
                    font.weight: Font.Medium
                }
            }
            ExImage {
                visible: index === root.selectedIndex
                anchors.right: parent.right
                y: (ScreenUtil.h(50) - height) / 2
                name: "icon_selected_sheet"
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0.5
                color: AppTheme.colors.dividerColor
            }
            TapHandler { onTapped: Router.closeBottomSheet(index) }
        }
    }
}
