import QtQuick
import App

// The rows of "Bonus State": one per status with its count; a row closes the sheet with its status.
Rectangle {
    id: root
    property QtObject logic: null
    objectName: "financeBonusFilterPage"
    width: parent ? parent.width : 375
    height: rows.height
    color: "transparent"
    // The shared bottom dialog brings the title and the sheet's height.
    Column {
        id: rows
        width: parent.width
        Repeater {
            model: root.logic ? root.logic.rows : []
            Item {
                required property var modelData
                objectName: "financeBonusFilterRow_" + modelData.status
                width: root.width
                height: 52
                Text { objectName: "financeBonusFilterRowText_" + parent.modelData.status; x: 16; anchors.verticalCenter: parent.verticalCenter; textFormat: Text.PlainText; text: parent.modelData.title; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14) }
                ThemedImage { visible: parent.modelData.selected; anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/images/common/ic_checked_green.svg" }
                TapHandler { onTapped: root.logic.onStatusSelected(parent.modelData.status) }
            }
        }
    }
}
