import QtQuick
import App

// "/daRara/deposit": tops a card up from the USDT of the card account. The rate refresh runs only
// while the page is fully shown with the app in front.
BasePage {
    id: page

    property string routeName
    property var routeParameters: ({})
    property var routeArguments: ({})
    readonly property var ctl: page.safeController
    property real shownFraction: 0
    readonly property bool fullyShown: page.shownFraction === 1 && Qt.application.state === Qt.ApplicationActive

    objectName: "ravuCardDepositPage"
    controllerType: "RavuCardDepositController"

    Component.onCompleted: if (page.ctl) page.ctl.start(page.routeArguments || {})
    onFullyShownChanged: {
        if (!page.ctl)
            return
        if (page.fullyShown)
            page.ctl.onWidgetCreateOrVisible()
        else
            page.ctl.onWidgetInvisible()
    }

    Connections {
        target: page.ctl
        function onDeposited() { Router.replace("/daRara/deposit/result") }
    }

    appBar: Component {
        AppToolbar {
            title: Lt.text("do_charge")
            VisibilityDetector {
                objectName: "ravuCardDepositVisibility"
                key: "ravu_card_deposit_page"
                anchors.fill: parent
                onVisibilityChanged: function(key, fraction) { page.shownFraction = fraction }
            }
        }
    }

    PercisionLimitingDecimalInputFormatter {
        id: amountFormatter
        decimalPlaces: page.ctl ? page.ctl.amountPrecision : 2
    }

    component LineRow: Item {
        property alias title: lineTitle.text
        property alias value: lineValue.text
        property alias sub: lineSub.text
        width: parent ? parent.width : 0
        height: Math.max(lineTitle.height, lineValue.height + (lineSub.text.length > 0 ? lineSub.height + 2 : 0))
        StyledText { id: lineTitle; color: AppTheme.colors.textSecondary; pixelSize: 13 }
        StyledText { id: lineValue; anchors.right: parent.right; color: AppTheme.colors.textPrimary; weight: "medium"; pixelSize: 13 }
        StyledText { id: lineSub; anchors.right: parent.right; anchors.top: lineValue.bottom; anchors.topMargin: 2; visible: text.length > 0; color: AppTheme.colors.textSecondary; pixelSize: 12 }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: confirmBar.height
        contentHeight: body.height + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: body
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 16

            Rectangle {
                objectName: "ravuDepositCardBox"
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
                        height: cardTitle.height
                        StyledText {
                            pixelSize: 14
                            id: cardTitle
                            objectName: "ravuDepositCardTitle"
                            text: Lt.text(page.ctl && page.ctl.isVirtualCard ? "ravu_virtual_visa_card" : "ravu_physical_visa_card")
                            weight: "medium"
                            color: AppTheme.colors.textPrimary
                        }
                        StyledText {
                            pixelSize: 14
                            objectName: "ravuDepositSwitch"
                            anchors.right: parent.right
                            visible: page.ctl ? page.ctl.canSwitch : false
                            text: Lt.text("ravu_card_switch")
                            color: AppTheme.colors.primary
                            TapHandler { onTapped: page.ctl.switchCard() }
                        }
                    }
                    Loader {
                        width: parent.width
                        sourceComponent: page.ctl && page.ctl.isVirtualCard ? virtualFace : physicalFace
                    }
                    Item {
                        width: parent.width
                        height: balance.height
                        StyledText { pixelSize: 14; text: Lt.text("available_balance"); color: AppTheme.colors.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                        AutoSizeText {
                            id: balance
                            objectName: "ravuDepositCardBalance"
                            anchors.right: parent.right
                            width: parent.width * 0.6
                            horizontalAlignment: Text.AlignRight
                            text: page.ctl ? page.ctl.cardBalanceText + " " + page.ctl.cardCoin : "0.00 USD"
                            color: AppTheme.colors.textPrimary
                        }
                    }
                }
            }

            StyledText { pixelSize: 14; text: Lt.text("deposit_amount"); weight: "medium"; color: AppTheme.colors.textPrimary }

            Column {
                width: parent.width
                spacing: 6
                Rectangle {
                    width: parent.width
                    height: 48
                    radius: 8
                    color: AppTheme.colors.inputBg
                    TextInput {
                        id: amountField
                        objectName: "ravuDepositAmountField"
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 24 - unitRow.width
                        clip: true
                        color: AppTheme.colors.textPrimary
                        font.family: AppTheme.fontFamily
                        font.pointSize: ScreenUtil.pxFont(15)
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        EnterKey.type: Qt.EnterKeyDone
                        onAccepted: amountField.focus = false
                        validator: amountFormatter
                        onTextChanged: if (page.ctl) page.ctl.depositAmount = text
                        StyledText {
                            objectName: "ravuDepositAmountHint"
                            visible: amountField.text.length === 0
                            text: Lt.text("minimum_deposit_amount") + " " + (page.ctl ? page.ctl.minDepositText : "0")
                            color: AppTheme.colors.textHintColor
                            pixelSize: 15
                        }
                    }
                    Row {
                        id: unitRow
                        anchors.right: parent.right
                        anchors.rightMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        StyledText { pixelSize: 14; objectName: "ravuDepositFiat"; text: page.ctl ? page.ctl.fiatCurrency : "HKD"; color: AppTheme.colors.textPrimary; anchors.verticalCenter: parent.verticalCenter }
                        Rectangle { width: 1; height: 14; color: AppTheme.colors.dividerColor; anchors.verticalCenter: parent.verticalCenter }
                        StyledText {
                            pixelSize: 14
                            objectName: "ravuDepositAll"
                            text: Lt.text("transfer_all")
                            color: AppTheme.colors.primary
                            anchors.verticalCenter: parent.verticalCenter
                            TapHandler { onTapped: amountField.text = amountFormatter.formatText("", page.ctl.getMaxDepositAmount()) }
                        }
                    }
                }
                StyledText {
                    objectName: "ravuDepositError"
                    visible: text.length > 0
                    text: page.ctl ? page.ctl.errorText : ""
                    color: AppTheme.colors.errorDefault
                    pixelSize: 12
                }
            }

            LineRow {
                objectName: "ravuDepositAvailable"
                title: Lt.text("ravu_account_available")
                value: page.ctl ? page.ctl.availableUsdtText + " " + page.ctl.cryptoCurrency : ""
                sub: page.ctl ? "\u2248" + page.ctl.availableFiatText + " " + page.ctl.fiatCurrency : ""
            }
            LineRow { objectName: "ravuDepositFee"; title: Lt.text("fee"); value: page.ctl ? page.ctl.feeText + " " + page.ctl.fiatCurrency : "" }
            LineRow { objectName: "ravuDepositTotal"; title: Lt.text("ravu_card_total_expenditure"); value: page.ctl ? page.ctl.totalSpendText + " " + page.ctl.cryptoCurrency : "" }

            Rectangle {
                width: parent.width
                height: tips.height + 20
                radius: 8
                color: AppTheme.colors.inputBg
                ThemedImage { x: 10; y: 11; width: 14; height: 14; source: "assets/images/common/ic_tips_warn.svg" }
                Column {
                    id: tips
                    x: 30; y: 10
                    width: parent.width - 40
                    spacing: 4
                    StyledText { objectName: "ravuDepositRateLine"; width: parent.width; wrapMode: Text.Wrap; pixelSize: 12; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_exchange_rate_tip").replace("%1$s", page.ctl ? page.ctl.exchangeRateText : "") }
                    StyledText { objectName: "ravuDepositFeeRateLine"; width: parent.width; wrapMode: Text.Wrap; pixelSize: 12; color: AppTheme.colors.textSecondary; text: Lt.text("ravu_card_deposit_fee_rate_tip").replace("%1$s", page.ctl ? page.ctl.feeRateText : "") }
                }
            }
        }
    }

    Component { id: virtualFace; RAVUVirtualCardWidget { width: cardColumn.width; cardNumber: page.ctl && page.ctl.hasCard ? page.ctl.hideCardNumber : null } }
    Component { id: physicalFace; RAVUPhysicalCardWidget { width: cardColumn.width; cardNumber: page.ctl && page.ctl.hasCard ? page.ctl.hideCardNumber : null } }

    Item {
        id: confirmBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        XTextButton {
            objectName: "ravuDepositConfirm"
            x: 16
            y: 12
            width: parent.width - 32
            // Drawn disabled but still taking taps: the controller ignores them then.
            backgroundColor: page.ctl && page.ctl.depositEnabled ? AppTheme.colors.btnPrimary : AppTheme.colors.btnPrimaryDisabled
            onPressed: if (page.ctl) page.ctl.submit()
            StyledText { text: Lt.text("confirm"); color: AppTheme.colors.textOnButton; pixelSize: 15; weight: "medium" }
        }
    }
}
