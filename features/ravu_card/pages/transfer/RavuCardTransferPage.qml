import QtQuick
import App

// "/ravuCard/transfer": remittance from a card to a saved payee in CNY. Cards and rates refresh
// every 30 s while the page is fully shown with the app in front.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    property real shownFraction: 0
    readonly property bool fullyShown: page.shownFraction === 1 && Qt.application.state === Qt.ApplicationActive

    objectName: "ravuCardTransferPage"
    controllerType: "ravuCardTransferController"

    onFullyShownChanged: {
        if (!page.ctl)
            return
        if (page.fullyShown)
            page.ctl.onWidgetCreateOrVisible()
        else
            page.ctl.onWidgetInvisible()
    }

    function openHelp() { if (page.ctl) page.ctl.openHelp() }

    Connections {
        target: page.ctl
        function onTransferred() { Router.push("/ravuCard/transfer/result") }
    }

    appBar: Component {
        CommonAppBar {
            title: Lt.text("ravu_card_remit")
            action: Component {
                StyledText {
                    objectName: "ravuTransferRules"
                    text: Lt.text("futures_trading_rules")
                    maximumLineCount: 1
                    color: AppTheme.colors.textSecondary
                    VisibilityDetector {
                        key: "ravu_card_transfer_page"
                        anchors.fill: parent
                        onVisibilityChanged: function(key, fraction) { page.shownFraction = fraction }
                    }
                    TapHandler { onTapped: page.openHelp() }
                }
            }
        }
    }

    component LineRow: Item {
        property alias title: lineTitle.text
        property alias value: lineValue.text
        property color valueColor: AppTheme.colors.textPrimary
        width: parent ? parent.width : 0
        height: lineTitle.height
        StyledText { id: lineTitle; color: AppTheme.colors.textSecondary; pixelSize: ScreenUtil.sp(13) }
        StyledText { id: lineValue; anchors.right: parent.right; color: parent.valueColor; weight: "medium"; pixelSize: ScreenUtil.sp(13) }
    }

    Flickable {
        objectName: "ravuTransferScroll"
        anchors.fill: parent
        contentHeight: body.height + 12 + 16 + ScreenUtil.bottomSafeInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 14

            Rectangle {
                width: parent.width
                height: cardColumn.height + 24
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.dividerColor
                Column {
                    id: cardColumn
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 12
                    Item {
                        width: parent.width
                        height: typeTitle.height
                        StyledText { id: typeTitle; objectName: "ravuTransferCardType"; text: page.ctl ? page.ctl.cardTypeTitle : ""; weight: "medium"; color: AppTheme.colors.textPrimary }
                        StyledText {
                            objectName: "ravuTransferSwitch"
                            anchors.right: parent.right
                            visible: page.ctl ? page.ctl.hasBothCards : false
                            text: Lt.text("ravu_card_switch")
                            color: "#00D98D"
                            TapHandler { onTapped: { amountCard.amountField.text = ""; page.ctl.switchCardType() } }
                        }
                    }
                    Loader {
                        width: parent.width
                        sourceComponent: page.ctl && page.ctl.isVirtualCard ? virtualFace : physicalFace
                    }
                    LineRow { objectName: "ravuTransferBalance"; title: Lt.text("available_balance"); value: page.ctl ? page.ctl.cardBalanceText + " " + page.ctl.currentUnit : "0.00" }
                }
            }

            Item {
                width: parent.width
                height: 28
                StyledText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ravu_card_remittance_to"); color: AppTheme.colors.textPrimary; weight: "medium" }
                Rectangle {
                    anchors.right: parent.right
                    width: unionRow.width + 12
                    height: 28
                    radius: 14
                    color: AppTheme.colors.inputBg
                    Row {
                        id: unionRow
                        anchors.centerIn: parent
                        spacing: 4
                        Image { objectName: "ravuTransferUnionPay"; width: 30; height: 18; fillMode: Image.PreserveAspectFit; anchors.verticalCenter: parent.verticalCenter; source: "qrc:/assets/images/ravu_card/ic_logo_union_pay.png" }
                        StyledText { text: Lt.text("ravu_card_union_pay"); pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary }
                    }
                }
            }

            RavuCardTransferPayeeCard {
                payee: page.ctl ? page.ctl.selectedPayee : ({})
                onTapped: page.ctl.selectPayee()
            }

            RavuCardTransferAmountCard {
                id: amountCard
                unit: page.ctl ? page.ctl.currentUnit : ""
                minimumText: page.ctl ? page.ctl.minimumText : "-"
                receiptText: page.ctl ? page.ctl.displayActualReceipt : "0.00"
                onAmountEdited: function(text) { if (page.ctl) page.ctl.handleAmount(text) }
            }

            StyledText {
                objectName: "ravuTransferBelowMinimum"
                width: parent.width
                wrapMode: Text.Wrap
                visible: page.ctl ? page.ctl.isBelowMinimum : false
                text: Lt.text("ravu_transfer_single_payee_limit_tips").replace("%1$s", page.ctl ? page.ctl.minimumText : "-")
                pixelSize: ScreenUtil.sp(12)
                color: "#EF454A"
            }

            RavuCardFormItemWidget {
                id: remarkInput
                objectName: "ravuTransferRemark"
                width: parent.width
                title: Lt.text("withdraw_address_note")
                titleTextStyle: ({ "weight": "medium", "pixelSize": ScreenUtil.sp(14) })
                subTitle: Lt.text("ravu_card_transfer_memo")
                maxLength: 60
                onEdited: function(t) { remarkInput.text = t }
            }

            LineRow { objectName: "ravuTransferFee"; title: Lt.text("fee"); value: page.ctl ? page.ctl.displayTransferFee + " " + page.ctl.currentUnit : "" }
            Item {
                objectName: "ravuTransferDeduction"
                width: parent.width
                height: Math.max(deductionTitle.height, deductionValue.height)
                StyledText { id: deductionTitle; anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ravu_card_actual_deduction"); color: AppTheme.colors.textSecondary; pixelSize: ScreenUtil.sp(13) }
                Row {
                    id: deductionValue
                    anchors.right: parent.right
                    StyledText { objectName: "ravuTransferDeductionValue"; text: page.ctl ? page.ctl.displayActualDeduction : ""; weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: "#00D98D" }
                    StyledText { text: " " + (page.ctl ? page.ctl.currentUnit : ""); weight: "semiBold"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
                }
            }

            TipsMessage {
                objectName: "ravuTransferRateBox"
                width: parent.width
                level: "warn"
                content: Component {
                    Column {
                        spacing: 4
                        StyledText { objectName: "ravuTransferRate"; width: parent.width; elide: Text.ElideRight; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary; text: Lt.text("exchange_rate") + "\uFF1A" + (page.ctl ? page.ctl.exchangeRate : "") }
                        StyledText { objectName: "ravuTransferFeeRate"; width: parent.width; elide: Text.ElideRight; pixelSize: ScreenUtil.sp(12); color: AppTheme.colors.textPrimary; text: Lt.text("ravu_card_transfer_fee_rate") + "\uFF1A" + (page.ctl ? page.ctl.feeRate : "") }
                        StyledText { objectName: "ravuTransferRateNote"; width: parent.width; wrapMode: Text.Wrap; pixelSize: ScreenUtil.sp(12); lineHeight: 1.6; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_transfer_exchange_rate_description") }
                    }
                }
            }

            RavuCardTransferDescription {
                payeeLimits: page.ctl ? page.ctl.payeeLimits : []
                cardType: page.ctl && page.ctl.hasCardType && !page.ctl.isVirtualCard ? "physical" : "virtual"
                onHelpTapped: page.openHelp()
            }

            XTextButton {
                objectName: "ravuTransferSubmit"
                width: parent.width
                enabled: page.ctl ? page.ctl.isSubmitEnabled : false
                backgroundColor: AppTheme.colors.btnPrimary
                disabledColor: AppTheme.colors.btnPrimaryDisabled
                onPressed: page.ctl.submit(remarkInput.text, amountCard.amountField.text)
                StyledText { text: Lt.text("submit"); color: AppTheme.colors.textOnButton; pixelSize: ScreenUtil.sp(15); weight: "medium" }
            }
        }
    }

    Component { id: virtualFace; RAVUVirtualCardWidget { width: cardColumn.width; cardNumber: page.ctl ? page.ctl.hideCardNumber : "-" } }
    Component { id: physicalFace; RAVUPhysicalCardWidget { width: cardColumn.width; cardNumber: page.ctl ? page.ctl.hideCardNumber : "-" } }
}
