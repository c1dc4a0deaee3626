import QtQuick
import App
import App.features.ai

// One bill of the capital flow: its signed amount and the rows of its kind.
BasePage {
    id: root
    objectName: "aiCapitalFlowDetail"
    controllerType: "AICapitalfolowDetailPageController"
    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)
    appBar: Component {
        CommonAppBar {
            title: Lt.text("ai_text_details")
            action: Component {
                ExImage { objectName: "aiCapitalFlowHelp"; name: "icon_question"; TapHandler { onTapped: root.ctrl.openHelp() } }
            }
        }
    }

    Column {
        x: root.margin
        width: parent.width - 2 * root.margin
        topPadding: ScreenUtil.w(16)
        spacing: ScreenUtil.w(8)
        Item {
            width: parent.width
            height: ScreenUtil.w(40)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Text {
                    objectName: "aiCapitalFlowDetailAmount"
                    textFormat: Text.PlainText
                    text: root.ctrl ? root.ctrl.amountText : ""
                    // Read again when the theme or the rise/fall colours change.
                    color: { AppTheme.colors.positive; AppTheme.colors.negative; AppTheme.colors.textPrimary
                             return root.ctrl ? root.ctrl.getAmountColor() : AppTheme.colors.textPrimary }
                    font.pointSize: ScreenUtil.spFont(22)
                    font.weight: Font.Bold
                }
                AiLabelText { anchors.bottom: parent.bottom; text: root.ctrl ? root.ctrl.currency : ""; look: "secondary"; size: 14 }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                ExImage { name: "icon_ai_ok"; width: ScreenUtil.w(14); height: ScreenUtil.w(14); anchors.verticalCenter: parent.verticalCenter }
                AiLabelText { text: Lt.text("Success"); size: 13 }
            }
        }
        Repeater {
            model: root.ctrl ? root.ctrl.detailRows : []
            delegate: AiDetailValueRow {
                required property var modelData
                required property int index
                objectName: "aiCapitalFlowDetailRow" + index
                label: modelData.label
                value: modelData.value
                copy: modelData.copy === true
                // Account names and times hold spaces: shown whole, in the primary colour.
                whole: true
                onCopied: function(text) { root.ctrl.copy(text) }
            }
        }
    }
}
