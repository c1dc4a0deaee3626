import QtQuick
import App

// The order summary before it is sent: pair, direction, payout rate, period, welfare coupon, the
// stake as typed and the expected return; "Don't show again" turns the confirmation off once sent.
EventContractSheetFrame {
    id: root

    property QtObject ctl
    property bool isHigher: true
    property bool dontShowAgain: false
    readonly property string stakeText: root.ctl ? root.ctl.quantityText : ""

    objectName: "ecConfirmSheet"
    title: Lt.text("order_confirmation")
    closeName: "ecConfirmClose"

    component SummaryRow: Item {
        property string label
        property string value
        property color tone: AppTheme.colors.textPrimary
        property bool directionIcon: false
        property string valueName
        width: parent ? parent.width : 0
        height: ScreenUtil.h(28)
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: parent.label
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(13)
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(4)
            ThemedImage {
                objectName: "ecConfirmDirectionIcon"
                visible: parent.parent.directionIcon
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(16)
                height: ScreenUtil.w(16)
                source: root.isHigher ? "assets/images/common/icon_event_contract_bullish.svg" : "assets/images/common/icon_event_contract_bearish.svg"
                tint: root.isHigher ? AppTheme.colors.positive : AppTheme.colors.negative
            }
            Text {
                objectName: parent.parent.valueName
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                text: parent.parent.value
                color: parent.parent.tone
                font.pointSize: ScreenUtil.spFont(13)
                font.weight: Font.Bold
            }
        }
    }

    readonly property color directionTone: root.isHigher ? AppTheme.colors.positive : AppTheme.colors.negative

    SummaryRow { label: Lt.text("symbol"); value: root.ctl ? root.ctl.displayPairSlash : ""; valueName: "ecConfirmPair" }
    SummaryRow {
        label: Lt.text("event_contract_contract_direction"); directionIcon: true; tone: root.directionTone
        valueName: "ecConfirmDirection"
        value: Lt.text(root.isHigher ? "event_contract_direction_bullish_market" : "event_contract_direction_bearish_market")
    }
    SummaryRow {
        label: Lt.text("event_contract_pay_rate_label"); tone: root.directionTone; valueName: "ecConfirmPayRate"
        value: root.ctl ? (root.isHigher ? root.ctl.higherRateText : root.ctl.lowerRateText) : ""
    }
    SummaryRow { label: Lt.text("ai_new_period"); value: root.ctl ? root.ctl.selectedDurationLabel : "--"; valueName: "ecConfirmPeriod" }
    SummaryRow {
        label: Lt.text("event_contract_welfare_coupon_label"); valueName: "ecConfirmCoupon"
        value: root.ctl ? root.ctl.orderConfirmWelfareCouponValue : ""
    }
    Text {
        text: Lt.text("event_contract_stake_amount_usdt")
        color: AppTheme.colors.textPrimary
        font.pointSize: ScreenUtil.spFont(14)
        font.weight: Font.Medium
    }
    Rectangle {
        width: parent.width
        height: ScreenUtil.h(44)
        radius: ScreenUtil.w(6)
        color: AppTheme.colors.inputBackground
        Text {
            objectName: "ecConfirmAmount"
            x: ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.stakeText.length ? root.stakeText : "--"
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(15)
        }
        Text {
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(12)
            anchors.verticalCenter: parent.verticalCenter
            text: "USDT"
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(14)
        }
    }
    Row {
        spacing: ScreenUtil.w(4)
        Text {
            text: Lt.text("event_contract_estimated_return_colon")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        Text {
            objectName: "ecConfirmReturn"
            textFormat: Text.PlainText
            text: root.ctl ? (root.isHigher ? root.ctl.higherBonusText : root.ctl.lowerBonusText) : ""
            color: AppTheme.colors.positive
            font.pointSize: ScreenUtil.spFont(12)
            font.weight: Font.Bold
        }
    }
    Rectangle {
        objectName: "ecConfirmOk"
        width: parent.width
        height: ScreenUtil.h(44)
        radius: ScreenUtil.w(6)
        color: AppTheme.colors.btnPrimary
        Text {
            anchors.centerIn: parent
            text: Lt.text("options_confirm_order")
            color: AppTheme.colors.textOnBtn
            font.pointSize: ScreenUtil.spFont(15)
            font.weight: Font.Bold
        }
        TapHandler {
            onTapped: if (root.ctl) root.ctl.confirmFromSheet(root.stakeText, root.dontShowAgain)
        }
    }
    Row {
        objectName: "ecDontShowAgain"
        spacing: ScreenUtil.w(6)
        // A check circle when chosen, an empty circle otherwise.
        ThemedImage {
            objectName: root.dontShowAgain ? "ecDontShowAgainChecked" : "ecDontShowAgainUnchecked"
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(16)
            height: width
            source: root.dontShowAgain ? "assets/ravu_images/ic-spot-checked.svg" : "assets/ravu_images/ic-spot-uncheck.svg"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: Lt.text("event_contract_dont_show_again_next")
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.spFont(12)
        }
        TapHandler { onTapped: root.dontShowAgain = !root.dontShowAgain }
    }
}
