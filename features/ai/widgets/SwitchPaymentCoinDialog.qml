import QtQuick
import App
import App.features.ai

// "Asset Name": the payment coins with what is available; a tap chooses the coin.
AiSheetFrame {
    id: root

    property var coins: []
    property int selectedIndex: -1

    objectName: "aiSwitchCoinSheet"
    title: Lt.text("transfer_coin")
    pickerHeader: true
    color: AppTheme.colors.bgCommonPrimary

    Repeater {
        model: root.coins
        Rectangle {
            required property var modelData
            required property int index
            objectName: "aiCoinRow_" + modelData.name
            width: parent.width
            height: ScreenUtil.h(50)
            color: index === root.selectedIndex ? AppTheme.colors.bgGrey : "transparent"
            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: modelData.name; size: 14; font.weight: Font.Medium }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                AiLabelText {
                    anchors.baseline: available.baseline
                    text: Lt.text("ai_text_text_60ec4d")
                    look: "secondary"
                    size: 12
                    font.weight: Font.Medium
                }
                AiLabelText { id: available; text: modelData.available; size: 14; font.weight: Font.Medium }
            }
            TapHandler { onTapped: Router.closeBottomSheet(index) }
        }
    }
}
