import QtQuick
import App
import App.features.ai

// A choice sheet of the hub's filters: one row per entry, the chosen one marked; a tap closes the
// sheet with the row's index.
AiSheetFrame {
    id: root
    property var entries: []
    objectName: "aiSelectListSheet"

    Flickable {
        width: parent.width
        height: Math.min(contentHeight, ScreenUtil.screenHeight - 180)
        contentHeight: rows.height
        clip: true
        Column {
            id: rows
            width: parent.width
            Repeater {
                model: root.entries
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "aiSelectRow" + index
                    width: rows.width
                    height: 56
                    AiLabelText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.name
                        size: 15
                        color: modelData.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                    }
                    ThemedImage {
                        objectName: "aiSelectCheck" + index
                        visible: modelData.selected === true
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: "assets/image/svg/icon_sheet_select.svg"
                        tint: AppTheme.colors.textPrimary
                    }
                    TapHandler { onTapped: Router.closeBottomSheet(index) }
                }
            }
        }
    }
}
