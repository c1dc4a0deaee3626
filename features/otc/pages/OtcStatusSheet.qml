import QtQuick
import App

// The status filter of the purchase orders.
Column {
    id: root
    objectName: "otcStatusSheet"
    property QtObject controller: null
    width: parent ? parent.width : 375
    bottomPadding: 16
    Repeater {
        model: root.controller ? root.controller.statusChoices() : []
        Item {
            required property var modelData
            required property int index
            objectName: "otcStatusRow" + index
            width: root.width
            height: 48
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: modelData.text
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
            }
            ThemedImage {
                visible: modelData.selected
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                source: "assets/ravu_images/asset/list-item-selected.svg"
                tint: AppTheme.colors.btnPrimary
            }
            TapHandler {
                onTapped: {
                    Router.closeBottomSheet()
                    root.controller.changeFilterStatus(modelData.code)
                }
            }
        }
    }
}
