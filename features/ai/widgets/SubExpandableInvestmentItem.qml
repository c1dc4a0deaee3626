import QtQuick
import App
import App.features.ai

// One AI order of a group: title, amount, period, annual rate and distributed earnings, with the
// pledge selection on fixed-period orders while pledge mode is on. In pledge mode a tap on a
// pledgeable order flips its selection (selectable ones only) and opens nothing; otherwise it opens
// the order. The check box is drawn only: the card's one handler takes every tap.
Rectangle {
    id: root
    property var order: ({})
    property bool pledgeMode: false
    /// Whether the order is chosen for the pledge; the page follows the controller's selection.
    property bool selected: order.selected === true
    signal toggled(bool selected)
    signal opened()

    function tap() {
        if (root.pledgeMode && root.order.pledgeable === true) {
            if (root.selectable)
                root.toggled(!root.selected)
            return
        }
        root.opened()
    }

    readonly property bool selectable: order.selectable === true
    objectName: "aiOrderRow_" + (order.orderId || "")
    height: column.implicitHeight + ScreenUtil.w(20)
    radius: ScreenUtil.w(8)
    color: root.pledgeMode && order.pledgeable && !root.selectable ? AppTheme.colors.bg3 : AppTheme.colors.bgCommonSecondary

    Column {
        id: column
        x: ScreenUtil.w(12)
        y: ScreenUtil.w(10)
        width: parent.width - ScreenUtil.w(24)
        spacing: ScreenUtil.w(6)

        Row {
            spacing: ScreenUtil.w(6)
            Rectangle {
                objectName: "aiOrderCheck_" + (root.order.orderId || "")
                visible: root.pledgeMode && root.order.pledgeable === true
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 3
                border.width: 1
                border.color: root.selectable ? AppTheme.colors.paletteTeal : AppTheme.colors.borderDefault
                color: root.selected ? AppTheme.colors.paletteTeal : "transparent"
            }
            AiLabelText { text: root.order.title || ""; size: 14; bold: true }
        }
        AiInfoRow { label: Lt.text("ai_text_amount_1"); value: (root.order.amount || "") + " " + (root.order.currency || "") }
        AiInfoRow { label: Lt.text("ai_text_hosting_period"); value: root.order.period || "" }
        AiInfoRow { label: Lt.text("ai_text_expected_annual_rate"); value: root.order.rate || "" }
        AiInfoRow {
            objectName: "aiOrderEarnings_" + (root.order.orderId || "")
            label: Lt.text("ai_text_paid_profit")
            value: (root.order.earnings || "") + " " + (root.order.incomeCurrency || "")
        }
        AiInfoRow { visible: root.order.pledged !== undefined; label: Lt.text("ai_stake_text_041"); value: root.order.pledged || "" }
        AiInfoRow { visible: root.order.remaining !== undefined; label: Lt.text("ai_stake_text_027"); value: root.order.remaining || "" }
    }
    TapHandler { onTapped: root.tap() }
}
