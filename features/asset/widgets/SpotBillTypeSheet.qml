import QtQuick
import App

// The bill categories of the single-coin page; closes with the chosen category's key.
Flickable {
    id: root
    objectName: "spotBillTypeSheet"
    property var choices: []
    // The fund records' sheets take their own check mark, tint and row height.
    property string checkSource: "assets/ravu_images/asset/list-item-selected.svg"
    property string checkTintRole: "btnPrimary"
    property real rowHeight: 48
    width: parent ? parent.width : 375
    // A list longer than the sheet scrolls inside it.
    implicitHeight: body.implicitHeight
    contentHeight: body.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: body
        width: root.width
        bottomPadding: 16
        Repeater {
            model: root.choices
            Item {
                required property var modelData
                objectName: "billType_" + modelData.key
                width: root.width
                height: root.rowHeight
                Text {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.name
                    color: modelData.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                }
                ThemedImage {
                    objectName: "billTypeCheck_" + modelData.key
                    visible: modelData.selected
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18
                    source: root.checkSource
                    tint: AppTheme.colors[root.checkTintRole]
                }
                TapHandler { onTapped: Router.closeBottomSheet(modelData.key) }
            }
        }
    }
}
