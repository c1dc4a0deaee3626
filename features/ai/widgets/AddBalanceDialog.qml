import QtQuick
import App
import App.features.ai

// "Increase Available Balance": deposit or transfer in.
AiSheetFrame {
    id: root

    property int selectedIndex: -1

    objectName: "aiAddBalanceSheet"
    title: Lt.text("increase_available_balance")
    pickerHeader: true
    color: AppTheme.colors.bgCommonPrimary

    Repeater {
        model: [[Lt.text("asset_bill_type_deposit"), "icon_ai_recharge"], [Lt.text("do_transfer"), "icon_ai_transfer"]]
        Item {
            required property var modelData
            required property int index
            objectName: "aiAddBalanceRow_" + index
            width: parent.width
            height: ScreenUtil.w(50.5)
            Row {
                y: (ScreenUtil.w(50) - height) / 2
                spacing: ScreenUtil.w(6)
                ExImage { anchors.verticalCenter: parent.verticalCenter; name: modelData[1]; args: ({"width": 14, "height": 14}) }
                AiLabelText {
                    objectName: "aiAddBalanceText_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData[0]
                    size: 14
                    font.weight: Font.Medium
                }
            }
            ExImage {
                visible: index === root.selectedIndex
                anchors.right: parent.right
                y: (ScreenUtil.w(50) - height) / 2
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
