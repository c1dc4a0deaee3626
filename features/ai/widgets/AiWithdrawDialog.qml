import QtQuick
import App
import App.features.ai

// The earnings withdrawal sheet: from the profit pool into the AI account balance, the fee tier of
// the fixed-term principal, the conditions the back end asks for, and Withdraw Now (disabled while
// a condition is unmet or a withdrawal is being answered).
BasePage {
    id: root
    objectName: "aiWithdrawDialog"
    controllerType: "AiWithdrawController"
    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)
    appBar: Component {
        CommonAppBar {
            title: root.ctrl && root.ctrl.routeType === "coupon" ? Lt.text("vevoz_revenue_trial_withdraw") : Lt.text("my_team_text_68")
        }
    }

    Connections {
        target: root.ctrl
        ignoreUnknownSignals: true
        function onCloseRequested() { Router.back() }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: submit.height + ScreenUtil.w(24) + ScreenUtil.bottomSafeInset
        contentHeight: body.implicitHeight + ScreenUtil.w(32)
        clip: true
        TapHandler { onTapped: amount.focus = false }

        Column {
            id: body
            x: root.margin
            y: root.margin
            width: parent.width - 2 * root.margin
            spacing: ScreenUtil.w(12)

            AiLabelText { text: Lt.text("transfer_coin"); look: "secondary"; size: 12 }
            Row {
                spacing: ScreenUtil.w(8)
                // The build's USDQ picture; our own while it loads, fails or is not set.
                NetWorkImage {
                    id: coin
                    objectName: "aiWithdrawCoin"
                    width: ScreenUtil.w(24)
                    height: ScreenUtil.w(24)
                    anchors.verticalCenter: parent.verticalCenter
                    url: root.ctrl ? root.ctrl.usdqIconUrl : ""
                    placeholder: ExImage { objectName: "aiWithdrawCoinPlaceholder"; name: "icon_usdq"; width: coin.width; height: coin.height }
                }
                AiLabelText { text: "USDQ"; size: 15; bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
            Item {
                width: parent.width
                height: amountLabel.implicitHeight
                AiLabelText { id: amountLabel; text: Lt.text("ai_text_amount_1"); look: "secondary"; size: 12 }
                AiLabelText {
                    objectName: "aiWithdrawAvailable"
                    anchors.right: parent.right
                    text: Lt.text("withdraw_available") + ": " + (root.ctrl ? root.ctrl.poolAmountText : "0.00")
                    size: 12
                }
            }

            Rectangle {
                width: parent.width
                height: ScreenUtil.w(97)
                radius: ScreenUtil.w(8)
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    id: fromTo
                    x: ScreenUtil.w(10)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ScreenUtil.w(6)
                    AiLabelText { text: Lt.text("transfer_from"); look: "secondary"; size: 11 }
                    ExImage { name: "icon_down_arrow"; width: ScreenUtil.w(12); height: ScreenUtil.w(12) }
                    AiLabelText { text: Lt.text("transfer_to"); look: "secondary"; size: 11 }
                }
                Column {
                    x: fromTo.x + fromTo.width + ScreenUtil.w(12)
                    width: parent.width - x - ScreenUtil.w(10)
                    Item {
                        width: parent.width
                        height: ScreenUtil.h(48)
                        AiLabelText { y: ScreenUtil.w(4); text: Lt.text("my_team_text_55"); look: "secondary"; size: 11 }
                        TextInput {
                            id: amount
                            objectName: "aiWithdrawAmount"
                            y: ScreenUtil.w(22)
                            width: parent.width - max.width - ScreenUtil.w(8)
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            // The characters of a decimal keypad: digits and one point; the sheet
                            // sets no limit on decimals.
                            validator: PercisionLimitingDecimalInputFormatter { decimalPlaces: 18 }
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(15)
                            text: root.ctrl ? root.ctrl.amountText : ""
                            onTextEdited: root.ctrl.amountChange(text)
                            Text {
                                visible: parent.text.length === 0
                                text: Lt.text("ai_text_input_hint")
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(15)
                            }
                        }
                        AiLabelText {
                            id: max
                            objectName: "aiWithdrawMax"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("ai_text_max")
                            look: "accent"
                            size: 13
                            TapHandler { onTapped: root.ctrl.fillMax() }
                        }
                    }
                    Rectangle { width: parent.width; height: 1; color: AppTheme.colors.borderDefault }
                    Item {
                        width: parent.width
                        height: ScreenUtil.h(48)
                        AiLabelText { y: ScreenUtil.w(4); text: Lt.text("ai_text_ai_account_balance"); look: "secondary"; size: 11 }
                        AiLabelText { objectName: "aiWithdrawReceived"; y: ScreenUtil.w(22); text: root.ctrl ? root.ctrl.receivedAmount : "0.00"; look: "secondary"; size: 15 }
                    }
                }
            }

            Rectangle {
                objectName: "aiWithdrawFees"
                width: parent.width
                height: fees.implicitHeight + ScreenUtil.w(24)
                radius: ScreenUtil.w(8)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                Column {
                    id: fees
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(8)
                    AiLabelText { width: parent.width; text: Lt.text("ai_p2_text25"); size: 13; bold: true }
                    Repeater {
                        model: root.ctrl ? root.ctrl.feeRows : []
                        delegate: Item {
                            required property var modelData
                            required property int index
                            id: tier
                            // A fixed green and grey, whatever the user's rise and fall colours.
                            readonly property color green: AppTheme.colors.paletteGreen
                            readonly property color grey: AppTheme.colors.textSecondary
                            readonly property color tone: modelData.state === "current" ? tier.green : tier.grey
                            readonly property int count: root.ctrl ? root.ctrl.feeRows.length : 0
                            objectName: "aiWithdrawTier" + index
                            width: fees.width
                            height: ScreenUtil.w(24)
                            // The tier line: into the dot from the row above, out of it to the row below.
                            Rectangle {
                                objectName: "aiWithdrawTierLineIn" + tier.index
                                visible: tier.index > 0
                                x: 2.5
                                y: -fees.spacing / 2
                                width: 1
                                height: fees.spacing / 2 + parent.height / 2 - 3
                                color: modelData.state === "next" ? tier.grey : tier.green
                            }
                            Rectangle {
                                objectName: "aiWithdrawTierLineOut" + tier.index
                                visible: tier.index < tier.count - 1
                                x: 2.5
                                y: parent.height / 2 + 3
                                width: 1
                                height: parent.height / 2 - 3 + fees.spacing / 2
                                color: modelData.state === "past" ? tier.green : tier.grey
                            }
                            Rectangle {
                                objectName: "aiWithdrawTierDot" + tier.index
                                anchors.verticalCenter: parent.verticalCenter
                                width: 2 * radius
                                height: 2 * radius
                                radius: ScreenUtil.r(3)
                                color: modelData.state === "next" ? tier.grey : tier.green
                            }
                            Text {
                                x: 16
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: modelData.amount
                                color: parent.tone
                                font.strikeout: modelData.state === "past"
                                font.family: AppTheme.fontFamily
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                textFormat: Text.PlainText
                                text: modelData.rate
                                color: parent.tone
                                font.strikeout: modelData.state === "past"
                                font.family: AppTheme.fontFamily
                                font.pointSize: ScreenUtil.spFont(12)
                            }
                        }
                    }
                    AiLabelText { text: Lt.text("ai_p2_text26") + "5%"; look: "secondary"; size: 12 }
                    AiLabelText {
                        objectName: "aiWithdrawFeeLine"
                        width: parent.width
                        text: Lt.text("ai_p2_text27") + (root.ctrl ? root.ctrl.principalText : "0.00") + " USDQ ," + Lt.text("ai_p2_text28")
                              + (root.ctrl ? root.ctrl.feeRateText : "0%") + " "
                        size: 12
                    }
                }
            }

            Column {
                objectName: "aiWithdrawConditions"
                visible: root.ctrl ? root.ctrl.showConditions : false
                width: parent.width
                spacing: ScreenUtil.w(8)
                AiLabelText {
                    width: parent.width
                    text: root.ctrl && root.ctrl.routeType === "coupon" ? Lt.text("ai_bot_withdraw_tip") : Lt.text("ai_bot_withdraw_tip_2")
                    size: 13
                }
                Rectangle {
                    objectName: "aiWithdrawKyc"
                    visible: root.ctrl ? root.ctrl.showKycRow : false
                    width: parent.width
                    height: ScreenUtil.w(40)
                    radius: ScreenUtil.w(6)
                    color: root.ctrl && root.ctrl.kycUnmet ? AppTheme.colors.bg3 : "transparent"
                    Row {
                        x: ScreenUtil.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(4)
                        ThemedImage {
                            objectName: "aiWithdrawKycDone"
                            visible: root.ctrl ? !root.ctrl.kycUnmet : false
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(14); height: width
                            source: "assets/image/svg/icon_sheet_select.svg"
                            tint: AppTheme.colors.textPrimary
                        }
                        AiLabelText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("ai_auth_verify")
                            color: root.ctrl && root.ctrl.kycUnmet ? AppTheme.colors.warningDefault : AppTheme.colors.textPrimary
                            size: 12
                        }
                    }
                    ThemedImage {
                        objectName: "aiWithdrawKycArrow"
                        visible: root.ctrl ? root.ctrl.kycUnmet : false
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(14)
                        height: ScreenUtil.w(14)
                        source: "assets/images/common/ic_arrow_right.svg"
                        tint: AppTheme.colors.warningDefault
                    }
                    TapHandler { onTapped: root.ctrl.openKyc() }
                }
                Rectangle {
                    objectName: "aiWithdrawOrder"
                    width: parent.width
                    height: ScreenUtil.w(40)
                    radius: ScreenUtil.w(6)
                    color: root.ctrl && root.ctrl.orderUnmet ? Qt.rgba(AppTheme.colors.paletteTeal.r, AppTheme.colors.paletteTeal.g, AppTheme.colors.paletteTeal.b, 0.1) : "transparent"
                    Row {
                        x: ScreenUtil.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ScreenUtil.w(4)
                        ThemedImage {
                            id: orderDone
                            objectName: "aiWithdrawOrderDone"
                            visible: root.ctrl ? !root.ctrl.orderUnmet : false
                            anchors.verticalCenter: parent.verticalCenter
                            width: ScreenUtil.w(14); height: width
                            source: "assets/image/svg/icon_sheet_select.svg"
                            tint: AppTheme.colors.textPrimary
                        }
                        AiLabelText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.parent.width - ScreenUtil.w(44) - (orderDone.visible ? orderDone.width + parent.spacing : 0)
                            text: Lt.text("ai_bot_complete_custody")
                            look: root.ctrl && root.ctrl.orderUnmet ? "accent" : "primary"
                            size: 12
                        }
                    }
                    ThemedImage {
                        objectName: "aiWithdrawOrderArrow"
                        visible: root.ctrl ? root.ctrl.orderUnmet : false
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(10)
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenUtil.w(14)
                        height: ScreenUtil.w(14)
                        source: "assets/images/common/ic_arrow_right.svg"
                        tint: AppTheme.colors.paletteTeal
                    }
                    TapHandler { onTapped: root.ctrl.openFixedOrder() }
                }
            }
        }
    }

    AiDialogButton {
        id: submit
        objectName: "aiWithdrawNow"
        x: root.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ScreenUtil.w(16) + ScreenUtil.bottomSafeInset
        width: parent.width - 2 * root.margin
        height: ScreenUtil.h(40)
        enabled: root.ctrl ? root.ctrl.canWithdraw : false
        text: Lt.text("ai_text_withdraw_now")
        onPressed: { amount.focus = false; root.ctrl.withdrawNow() }
    }
}
