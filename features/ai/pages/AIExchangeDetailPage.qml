import QtQuick
import App
import App.features.ai

// One conversion record: what came in total, then a block per conversion line.
BasePage {
    id: root
    objectName: "aiExchangeDetail"
    controllerType: "AIExchangeDetailPageController"
    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)
    appBar: Component {
        CommonAppBar {
            title: Lt.text("ai_text_details")
            action: Component {
                ExImage { objectName: "aiExchangeHelp"; name: "icon_question"; TapHandler { onTapped: root.ctrl.openHelp() } }
            }
        }
    }

    Item {
        id: header
        x: root.margin
        width: parent.width - 2 * root.margin
        height: ScreenUtil.w(56)
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            AiLabelText { objectName: "aiExchangeTotal"; text: root.ctrl ? root.ctrl.totalText : ""; color: AppTheme.colors.brand; size: 22; bold: true }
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

    ListView {
        id: list
        objectName: "aiExchangeLines"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        x: root.margin
        width: parent.width - 2 * root.margin
        clip: true
        model: root.ctrl ? root.ctrl.lines : []
        delegate: Column {
            id: block
            required property var modelData
            required property int index
            objectName: "aiExchangeLine" + index
            width: list.width
            spacing: 2
            AiLabelText { objectName: "aiExchangeLineTitle" + block.index; text: block.modelData.title; size: 15; bold: true; topPadding: ScreenUtil.w(8) }
            AiDetailValueRow { label: Lt.text("finance_bill_type"); value: block.modelData.type }
            AiDetailValueRow { label: Lt.text("ai_text_consume"); value: block.modelData.consume }
            AiDetailValueRow { label: Lt.text("ai_text_gain"); value: block.modelData.gain }
            Item {
                width: parent.width
                height: ScreenUtil.w(32)
                DashedUnderlineText {
                    objectName: "aiExchangeRateLabel" + block.index
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("exchange_rate_lv")
                    handlesTap: true
                    onTapped: root.ctrl.explainRate(block.index)
                    size: 13
                }
                AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: block.modelData.rate; size: 13; wrapMode: Text.NoWrap }
            }
            AiDetailValueRow { visible: block.modelData.fee !== undefined; label: Lt.text("finance_trade_fee"); value: block.modelData.fee || ""; isRed: true }
            AiDetailValueRow { visible: block.modelData.time !== undefined; label: Lt.text("ai_text_time"); value: block.modelData.time || "" }
            Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
        }
    }
}
