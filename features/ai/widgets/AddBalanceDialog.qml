import QtQuick
import App

// "Increase Available Balance": deposit or transfer in.
AiSheetFrame {
    id: root

    property int selectedIndex: 0

    objectName: "aiAddBalanceSheet"
    title: Lt.text("increase_available_balance")

    Repeater {
        model: [Lt.text("ai_text_deposit"), Lt.text("ai_text_transfer")]
        Rectangle {
            required property string modelData
            required property int index
            objectName: "aiAddBalanceRow_" + index
            width: parent.width
            height: ScreenUtil.w(52)
            color: "transparent"
            AiLabelText { x: ScreenUtil.w(4); anchors.verticalCenter: parent.verticalCenter; text: modelData; size: 14 }
            ExImage {
                visible: index === root.selectedIndex
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "icon_selected"
            }
            TapHandler { onTapped: Router.closeBottomSheet(index) }
        }
    }
}
