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
    height: column.implicitHeight + 0.5 + ScreenUtil.w(10)
    color: root.pledgeMode && order.pledgeable && !root.selectable ? AppTheme.colors.bg3 : "transparent"

    Column {
        id: column
        width: parent.width
        spacing: ScreenUtil.w(10)

        // Icon, name in capitals, the period in a thin box; the amount at the right.
        Item {
            width: parent.width
            height: ScreenUtil.w(24)
            Row {
                id: head
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0
                Rectangle {
                    objectName: "aiOrderCheck_" + (root.order.orderId || "")
                    visible: root.pledgeMode && root.order.pledgeable === true
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 20 : 0
                    height: 14
                    color: "transparent"
                    Rectangle {
                        width: 14
                        height: 14
                        radius: 3
                        border.width: 1
                        border.color: root.selectable ? AppTheme.colors.paletteTeal : AppTheme.colors.borderDefault
                        color: root.selected ? AppTheme.colors.paletteTeal : "transparent"
                    }
                }
                NetImageWidget {
                    objectName: "aiOrderIcon_" + (root.order.orderId || "")
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(24)
                    height: ScreenUtil.w(24)
                    radius: width / 2
                    url: root.order.icon || ""
                }
                Item { width: ScreenUtil.w(12); height: 1 }
                AiLabelText { objectName: "aiOrderName_" + (root.order.orderId || ""); anchors.verticalCenter: parent.verticalCenter; text: (root.order.title || "").toUpperCase(); size: 14; bold: true; wrapMode: Text.NoWrap }
                Item { width: ScreenUtil.w(5); height: 1 }
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: period.implicitWidth + ScreenUtil.w(8)
                    height: period.implicitHeight + ScreenUtil.w(2)
                    radius: 2
                    color: "transparent"
                    border.width: 0.5
                    border.color: AppTheme.colors.borderDefault
                    AiLabelText { id: period; objectName: "aiOrderPeriod_" + (root.order.orderId || ""); anchors.centerIn: parent; text: root.order.period || ""; size: 10; look: "secondary"; wrapMode: Text.NoWrap }
                }
            }
            AiLabelText {
                objectName: "aiOrderAmount_" + (root.order.orderId || "")
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: (root.order.amount || "") + " " + (root.order.currency || "")
                size: 14
                bold: true
                wrapMode: Text.NoWrap
            }
        }
        Item {
            width: parent.width
            height: rateLabel.implicitHeight
            AiLabelText { id: rateLabel; x: ScreenUtil.w(36); text: Lt.text("ai_text_expected_annual_rate"); look: "secondary"; size: 12 }
            AiLabelText { anchors.right: parent.right; text: root.order.rate || ""; look: "accent"; size: 12 }
        }
        Item {
            objectName: "aiOrderEarnings_" + (root.order.orderId || "")
            width: parent.width
            height: earnLabel.implicitHeight
            AiLabelText { id: earnLabel; x: ScreenUtil.w(36); text: Lt.text("ai_text_paid_profit"); look: "secondary"; size: 12 }
            Row {
                anchors.right: parent.right
                spacing: 2
                AiLabelText { text: root.order.earnings || ""; color: "#00ADCB"; size: 12 }
                AiLabelText { text: root.order.incomeCurrency || ""; size: 12 }
            }
        }
        AiInfoRow { visible: root.order.pledged !== undefined; label: Lt.text("ai_stake_text_041"); value: root.order.pledged || "" }
        AiInfoRow { visible: root.order.remaining !== undefined; label: Lt.text("ai_stake_text_027"); value: root.order.remaining || "" }
    }
    // Right under the last row, then 10 before the next order.
    Rectangle {
        objectName: "aiOrderDivider_" + (root.order.orderId || "")
        y: column.implicitHeight
        x: 32
        width: parent.width - 32 - 16
        height: 0.5
        color: AppTheme.colors.borderDefault
    }
    TapHandler { onTapped: root.tap() }
}
