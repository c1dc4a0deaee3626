import QtQuick
import App
import App.features.ai

// "Increase Available Balance": deposit or transfer in.
AiSheetFrame {
    id: root

    property int selectedIndex: -1

    objectName: "aiAddBalanceSheet"
    title: Lt.text("increase_available_balance")

    Repeater {
        model: [[Lt.text("asset_bill_type_deposit"), "icon_ai_recharge"], [Lt.text("do_transfer"), "icon_ai_transfer"]]
        Rectangle {
            required property var modelData
            required property int index
            objectName: "aiAddBalanceRow_" + index
            width: parent.width
            height: ScreenUtil.w(52)
            color: "transparent"
            Row {
                x: ScreenUtil.w(4)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(8)
                ExImage { anchors.verticalCenter: parent.verticalCenter; name: modelData[1]; args: ({"width": 14, "height": 14}) }
                AiLabelText { objectName: "aiAddBalanceText_" + index; anchors.verticalCenter: parent.verticalCenter; text: modelData[0]; size: 14 }
            }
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
