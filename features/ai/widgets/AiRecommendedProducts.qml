import QtQuick
import App

// The empty state of the AI sub-pages: a divider row saying there are no investments yet, then a
// card per recommended product opening its subscription page.
Column {
    id: root
    property var ai: null
    property bool fromPool: false
    objectName: "aiRecommended"
    spacing: ScreenUtil.w(10)

    Row {
        width: parent.width
        spacing: ScreenUtil.w(8)
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - note.width) / 2 - ScreenUtil.w(8); height: 1; color: AppTheme.colors.borderDefault }
        AiLabelText {
            id: note
            width: Math.min(implicitWidth, root.width * 0.4)
            horizontalAlignment: Text.AlignHCenter
            text: Lt.text("team_v1_text32")
            look: "secondary"
            size: 12
        }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: (parent.width - note.width) / 2 - ScreenUtil.w(8); height: 1; color: AppTheme.colors.borderDefault }
    }
    Repeater {
        model: root.ai ? root.ai.productCards : []
        delegate: Rectangle {
            required property var modelData
            objectName: "aiRecommendedCard_" + modelData.id
            width: root.width
            height: card.implicitHeight + ScreenUtil.w(24)
            radius: ScreenUtil.w(8)
            border.width: 1
            border.color: AppTheme.colors.borderDefault
            color: "transparent"
            Column {
                id: card
                x: ScreenUtil.w(12)
                y: ScreenUtil.w(12)
                width: parent.width - ScreenUtil.w(24)
                spacing: ScreenUtil.w(6)
                Row {
                    spacing: ScreenUtil.w(6)
                    AiLabelText { text: modelData.name; size: 15; bold: true }
                    AiTag { visible: modelData.recommended === true; text: Lt.text("ai_text_recommend") }
                }
                AiLabelText { width: parent.width; text: modelData.subtitle; look: "secondary"; size: 12 }
                Item {
                    width: parent.width
                    height: deposit.height
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        AiLabelText { text: modelData.rate; look: "accent"; size: 18; bold: true }
                        AiLabelText { text: Lt.text("ai_text_expected_annual_rate"); look: "secondary"; size: 11 }
                    }
                    AiDialogButton {
                        id: deposit
                        objectName: "aiRecommendedDeposit_" + modelData.id
                        anchors.right: parent.right
                        width: ScreenUtil.w(96)
                        height: ScreenUtil.w(32)
                        text: Lt.text("do_charge")
                        onPressed: if (root.ai) root.ai.openProduct(modelData.id, root.fromPool)
                    }
                }
            }
            TapHandler { onTapped: if (root.ai) root.ai.openProduct(modelData.id, root.fromPool) }
        }
    }
}
