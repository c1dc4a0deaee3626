import QtQuick
import App

// The trade panel: the stake with its paying account and welfare coupon, the payout rate and
// expected bonus of both directions, and HIGHER and LOWER (inert while the market is closed).
Column {
    id: root

    property QtObject ctl
    readonly property bool closedMarket: root.ctl ? root.ctl.exchangeClosed : false
    readonly property alias quantityBar: quantity

    objectName: "ecTradePanel"
    spacing: ScreenUtil.h(10)

    // Title row with "My Predictions".
    Item {
        width: parent.width
        height: ScreenUtil.h(24)
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("event_contract_instant_prediction_title")
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Bold
        }
        Row {
            objectName: "ecMyPredictions"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(2)
            Text {
                text: Lt.text("event_contract_my_predictions_link")
                color: AppTheme.colors.brand
                font.pointSize: ScreenUtil.spFont(12)
            }
            ThemedImage {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(10)
                height: ScreenUtil.w(10)
                source: "qrc:/assets/images/icon_arrow_right.svg"
                tint: AppTheme.colors.brand
            }
            TapHandler { margin: 6; onTapped: if (root.ctl) root.ctl.onMyPredictionsTap() }
        }
    }

    EventContractQuantityInputBar {
        id: quantity
        width: parent.width
        text: root.ctl ? root.ctl.quantityText : ""
        onEdited: (text) => { if (root.ctl) root.ctl.quantityText = text }
    }

    // Available balance of the paying account, with "Switch".
    Item {
        width: parent.width
        height: ScreenUtil.h(22)
        ThemedImage {
            id: walletIcon
            objectName: "ecAvailableWallet"
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(14)
            height: ScreenUtil.w(14)
            source: "qrc:/assets/image/svg/ai_detail_wallet.svg"
            tint: AppTheme.colors.textSecondary
        }
        Text {
            objectName: "ecAvailable"
            anchors.left: walletIcon.right
            anchors.leftMargin: ScreenUtil.w(4)
            anchors.right: switchRow.left
            anchors.rightMargin: ScreenUtil.w(8)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.ctl ? root.ctl.availableText : ""
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
            elide: Text.ElideRight
        }
        Row {
            id: switchRow
            objectName: "ecSwitchAccount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(2)
            ThemedImage {
                objectName: "ecSwitchAccountIcon"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(14)
                height: ScreenUtil.w(14)
                source: "qrc:/assets/images/common/icon_switch.svg"
                tint: AppTheme.colors.brand
            }
            Text { textFormat: Text.PlainText
                objectName: "ecSwitchAccountText"
                anchors.verticalCenter: parent.verticalCenter
                text: Lt.text("event_contract_balance_switch")
                color: AppTheme.colors.brand
                font.pointSize: ScreenUtil.spFont(12)
            }
            TapHandler { margin: 6; onTapped: if (root.ctl) root.ctl.onSwitchBalanceTap() }
        }
    }

    EventContractWelfareCouponRow {
        width: parent.width
        ctl: root.ctl
    }
    Rectangle {
        width: parent.width
        height: 0.5
        color: AppTheme.colors.dividerColor
    }

    // Payout rate and expected bonus, HIGHER left and LOWER right.
    // One side of an estimate line, kept within half the row: a long figure shrinks rather than
    // running into the other side's.
    component Estimate: Row {
        id: estimate
        property string label
        property string value
        property string valueName
        readonly property real maxWidth: (root.width - ScreenUtil.w(8)) / 2
        spacing: ScreenUtil.w(4)
        Text {
            id: estimateLabel
            textFormat: Text.PlainText
            text: estimate.label
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            objectName: estimate.valueName
            anchors.baseline: estimateLabel.baseline
            width: Math.max(0, Math.min(implicitWidth, estimate.maxWidth - estimateLabel.width - estimate.spacing))
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: ScreenUtil.spFont(8)
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: estimate.value
            color: AppTheme.colors.positive
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Bold
        }
    }
    Item {
        width: parent.width
        height: estimateLeft.height
        Column {
            id: estimateLeft
            spacing: ScreenUtil.h(4)
            Estimate {
                label: Lt.text("event_contract_pay_rate_prefix"); valueName: "ecHigherRate"
                value: root.ctl ? root.ctl.higherRateText : ""
            }
            Estimate {
                label: Lt.text("event_contract_estimated_bonus_prefix"); valueName: "ecHigherBonus"
                value: root.ctl ? root.ctl.higherBonusText : ""
            }
        }
        Column {
            anchors.right: parent.right
            spacing: ScreenUtil.h(4)
            Estimate {
                anchors.right: parent.right
                label: Lt.text("event_contract_pay_rate_prefix"); valueName: "ecLowerRate"
                value: root.ctl ? root.ctl.lowerRateText : ""
            }
            Estimate {
                anchors.right: parent.right
                label: Lt.text("event_contract_estimated_bonus_prefix"); valueName: "ecLowerBonus"
                value: root.ctl ? root.ctl.lowerBonusText : ""
            }
        }
    }

    Row {
        width: parent.width
        spacing: ScreenUtil.w(12)
        Repeater {
            model: [true, false]
            delegate: Rectangle {
                id: button
                required property bool modelData
                objectName: modelData ? "ecHigherButton" : "ecLowerButton"
                width: (root.width - ScreenUtil.w(12)) / 2
                height: ScreenUtil.h(44)
                radius: ScreenUtil.w(6)
                color: root.closedMarket ? AppTheme.colors.cardBg1
                                         : (modelData ? AppTheme.colors.positive : AppTheme.colors.negative)
                Row {
                    anchors.centerIn: parent
                    spacing: ScreenUtil.w(6)
                    EventContractDirectionIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        bullish: button.modelData
                        size: 18
                        tint: root.closedMarket ? AppTheme.colors.textTertiary : AppTheme.colors.white
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        text: Lt.text(button.modelData ? "options_direction_bullish" : "options_direction_bearish")
                        color: root.closedMarket ? AppTheme.colors.textTertiary : AppTheme.colors.white
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Bold
                    }
                }
                TapHandler {
                    enabled: !root.closedMarket
                    onTapped: {
                        quantity.input.focus = false // the keyboard goes before any sheet comes up
                        if (root.ctl)
                            root.ctl.submit(button.modelData)
                    }
                }
            }
        }
    }
}
