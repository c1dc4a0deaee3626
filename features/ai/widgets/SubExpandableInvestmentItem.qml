import QtQuick
import App
import App.features.ai

// One AI order of a group: title, amount, period, annual rate and distributed earnings; a tap opens
// the order. The page hands over ready texts (masked while amounts are hidden).
Item {
    id: root
    property string nameText
    property string amountText
    property string currencyText
    property string incomeCurrencyText
    property string annualRateText
    property string profitText
    property string iconUrl
    property string orderId
    property string productId
    /// Elapsed and total days ("3/30": the elapsed part in the primary colour) or the day number.
    property string periodText
    signal opened()

    readonly property int _slash: root.periodText.indexOf("/")

    objectName: "aiOrderRow_" + root.orderId
    height: column.implicitHeight + 0.5 + ScreenUtil.w(10)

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
                NetImageWidget {
                    objectName: "aiOrderIcon_" + root.orderId
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenUtil.w(24)
                    height: ScreenUtil.w(24)
                    radius: width / 2
                    url: root.iconUrl
                }
                Item { width: ScreenUtil.w(12); height: 1 }
                AiLabelText {
                    objectName: "aiOrderName_" + root.orderId
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.nameText.toUpperCase()
                    size: 14
                    font.weight: Font.Bold
                    wrapMode: Text.NoWrap
                }
                Item { width: ScreenUtil.w(5); height: 1 }
                Rectangle {
                    objectName: "aiOrderPeriodBox_" + root.orderId
                    anchors.verticalCenter: parent.verticalCenter
                    width: period.implicitWidth + ScreenUtil.w(8)
                    height: period.implicitHeight + ScreenUtil.w(2)
                    radius: ScreenUtil.r(2)
                    color: "transparent"
                    border.width: 0.5
                    border.color: AppTheme.colors.borderDefault
                    Row {
                        id: period
                        objectName: "aiOrderPeriod_" + root.orderId
                        anchors.centerIn: parent
                        AiLabelText {
                            objectName: "aiOrderPeriodLead_" + root.orderId
                            visible: root._slash >= 0
                            text: root._slash >= 0 ? root.periodText.slice(0, root._slash) : ""
                            size: 10
                            wrapMode: Text.NoWrap
                        }
                        AiLabelText {
                            text: root._slash >= 0 ? root.periodText.slice(root._slash) : root.periodText
                            size: 10
                            look: "secondary"
                            wrapMode: Text.NoWrap
                        }
                    }
                }
            }
            AiLabelText {
                objectName: "aiOrderAmount_" + root.orderId
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.amountText + " " + root.currencyText
                size: 14
                bold: true
                wrapMode: Text.NoWrap
            }
        }
        Item {
            width: parent.width
            height: rateLabel.implicitHeight
            AiLabelText { id: rateLabel; x: ScreenUtil.w(36); text: Lt.text("ai_text_expected_annual_rate"); look: "secondary"; size: 12 }
            AiLabelText { objectName: "aiOrderRate_" + root.orderId; anchors.right: parent.right; text: root.annualRateText; look: "accent"; size: 12 }
        }
        Item {
            objectName: "aiOrderEarnings_" + root.orderId
            width: parent.width
            height: earnLabel.implicitHeight
            AiLabelText { id: earnLabel; x: ScreenUtil.w(36); text: Lt.text("ai_text_paid_profit"); look: "secondary"; size: 12 }
            Row {
                anchors.right: parent.right
                spacing: ScreenUtil.w(2)
                AiLabelText { objectName: "aiOrderProfit_" + root.orderId; text: root.profitText; color: "#00ADCB"; size: 12 }
                AiLabelText { text: root.incomeCurrencyText; size: 12 }
            }
        }
    }
    // Right under the last row, 32 in on the left and 16 on the right, then 10 before the next order.
    Rectangle {
        objectName: "aiOrderDivider_" + root.orderId
        y: column.implicitHeight
        x: ScreenUtil.w(32)
        width: parent.width - ScreenUtil.w(32) - ScreenUtil.w(16)
        height: 0.5
        color: AppTheme.colors.borderDefault
    }
    TapHandler { onTapped: root.opened() }
}
