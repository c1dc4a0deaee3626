import QtQuick
import App

// An entry's menu: rename or delete.
Column {
    id: root
    objectName: "withdrawAddressMoreSheet"
    width: parent ? parent.width : 375
    bottomPadding: 16
    Repeater {
        model: [["edit", "edit_address"], ["delete", "delete_address"]]
        Item {
            required property var modelData
            objectName: "withdrawAddressMore_" + modelData[0]
            width: root.width
            height: 52
            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: Lt.text(modelData[1])
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(15)
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: AppTheme.colors.dividerPrimary
            }
            TapHandler { onTapped: Router.closeBottomSheet(modelData[0]) }
        }
    }
}
