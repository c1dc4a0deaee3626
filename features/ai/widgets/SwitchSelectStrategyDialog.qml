import QtQuick
import App
import App.features.ai

// "Selection Strategies": the products an order may move to; only a higher strategy can be picked.
// Closes with the picked row's index.
AiSheetFrame {
    id: root

    /// The order's product id, its present target's, and the candidates in display order.
    property string curId
    property string upgradeId
    property var products: []
    readonly property var rows: AiDialogs.strategyRows(root.curId, root.upgradeId, root.products)

    objectName: "switchSelectStrategyDialog"
    title: Lt.text("ai_select_strategy")

    Repeater {
        model: root.rows
        delegate: Item {
            required property var modelData
            required property int index
            objectName: "strategyRow_" + index
            width: root.width - ScreenUtil.w(32)
            height: ScreenUtil.w(56)
            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenUtil.w(4)
                Text {
                    textFormat: Text.PlainText
                    text: modelData.name
                    color: modelData.selectable ? AppTheme.colors.textPrimary : AppTheme.colors.textTertiary
                    font.family: AppTheme.fontFamily
                    font.weight: Font.Medium
                    font.pointSize: ScreenUtil.spFont(14)
                }
                Text {
                    textFormat: Text.PlainText
                    text: modelData.rateText
                    color: modelData.selectable ? AppTheme.colors.paletteTeal : AppTheme.colors.textTertiary
                    font.family: AppTheme.fontFamily
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            // "Current" and the checkmark stand on top of each other at the right end.
            AiLabelText { visible: modelData.current; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_current"); look: "secondary"; size: 12 }
            ExImage { visible: modelData.checked; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "icon_checkmark" }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            TapHandler { onTapped: if (modelData.selectable) Router.closeBottomSheet(index) }
        }
    }
}
