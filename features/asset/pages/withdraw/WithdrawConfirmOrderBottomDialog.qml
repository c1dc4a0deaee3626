import QtQuick
import App

// The order as it will be sent, with its Confirm.
Flickable {
    id: root
    objectName: "withdrawConfirmSheet"
    property QtObject controller: null
    readonly property var rows: controller ? controller.confirmRows() : []
    width: parent ? parent.width : 375
    // A list longer than the sheet scrolls inside it.
    implicitHeight: body.implicitHeight
    contentHeight: body.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: body
        width: root.width
        spacing: 12
        bottomPadding: 16
        RavuTipsWidget {
            objectName: "withdrawConfirmChainTip"
            visible: !!root.controller && root.controller.confirmIsChain()
            message: Lt.text("withdraw_confirm_chain_order_tip")
        }
        Repeater {
            model: root.rows
            Item {
                required property var modelData
                required property int index
                objectName: "withdrawConfirmRow" + index
                x: 16
                width: root.width - 32
                height: Math.max(label.height, value.height, unit.height)
                Text {
                    id: label
                    textFormat: Text.PlainText
                    text: modelData.label
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                // A value alone wraps; a number keeps one line, shrinking, with the value as its unit after it.
                Text {
                    id: value
                    objectName: "withdrawConfirmValue" + index
                    visible: !modelData.number
                    anchors.right: parent.right
                    width: parent.width - label.width - 20
                    height: visible ? implicitHeight : 0
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.PlainText
                    text: modelData.value
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                AutoSizeText {
                    objectName: "withdrawConfirmNumber" + index
                    visible: !!modelData.number
                    anchors.right: unit.left
                    anchors.rightMargin: 4
                    width: Math.max(0, parent.width - label.width - 20 - unit.width - 4)
                    horizontalAlignment: Text.AlignRight
                    text: modelData.number
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(13)
                }
                Text {
                    id: unit
                    objectName: "withdrawConfirmUnit" + index
                    visible: !!modelData.number
                    anchors.right: parent.right
                    width: visible ? implicitWidth : 0
                    textFormat: Text.PlainText
                    text: modelData.value
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(13)
                }
            }
        }
        XTextButton {
            objectName: "withdrawConfirmButton"
            x: 16
            width: root.width - 32
            height: 40
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: Router.closeBottomSheet(true)
            Text {
                text: Lt.text("confirm")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
        }
    }
}
