import QtQuick
import App
import App.features.ai

// "Asset Name": the payment coins with what is available; a tap chooses the coin.
AiSheetFrame {
    id: root

    property var rows: []
    property int selectedIndex: -1

    objectName: "aiSwitchCoinSheet"
    title: Lt.text("transfer_coin")

    Repeater {
        model: root.rows
        Rectangle {
            required property var modelData
            required property int index
            objectName: "aiCoinRow_" + modelData.name
            width: parent.width
            height: ScreenUtil.w(52)
            radius: ScreenUtil.w(8)
            color: index === root.selectedIndex ? AppTheme.colors.paletteTealA10 : "transparent"
            AiLabelText { x: ScreenUtil.w(12); anchors.verticalCenter: parent.verticalCenter; text: modelData.name; bold: true; size: 14 }
            AiLabelText {
                anchors.right: parent.right
                anchors.rightMargin: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("ai_text_text_60ec4d") + " " + modelData.available
                look: "secondary"
                size: 12
            }
            TapHandler { onTapped: Router.closeBottomSheet(index) }
        }
    }
}
