import QtQuick
import App

// The account choice of one side of a transfer, with each account's available amount.
Flickable {
    id: root
    objectName: "transferAccountSheet"
    property QtObject controller: null
    property bool isFrom: true
    readonly property var rows: controller ? (controller.sheetRevision, controller.accountChoices(isFrom)) : []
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
            model: root.rows
            Rectangle {
                required property var modelData
                required property int index
                objectName: "transferAccountRow" + index
                width: root.width
                height: 56
                color: modelData.selected ? AppTheme.colors.highlightColor : "transparent"
                Text {
                    objectName: "transferAccountName" + index
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.name
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                }
                Text {
                    objectName: "transferAccountAvailable" + index
                    anchors.right: check.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: modelData.available
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                ThemedImage {
                    id: check
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: modelData.selected ? 18 : 0
                    height: 18
                    visible: modelData.selected
                    source: "assets/ravu_images/asset/list-item-selected.svg"
                    tint: AppTheme.colors.btnPrimary
                }
                TapHandler {
                    onTapped: {
                        root.controller.chooseAccount(root.isFrom, modelData.account, modelData.cardId)
                        Router.closeBottomSheet()
                    }
                }
            }
        }
    }
}
