import QtQuick
import App
import App.features.asset

// "/transfer": moves funds between two of the user's own accounts.
BasePage {
    id: page
    objectName: "transferPage"
    property string routeName
    property var routeArguments
    property var routeParameters: ({})

    TransferController {
        id: ctl
        onTransferSucceeded: {
            amountField.text = ""
            Router.back()
        }
        onPrecisionChanged: amountField.text = amountFormatter.formatText("", amountField.text)
        // The controller empties the amount when another coin is picked: the field follows.
        onAmountChanged: if (amountField.text !== ctl.amount) amountField.text = ctl.amount
    }
    Component.onCompleted: {
        ctl.attach(page.routeParameters || {}, page.routeArguments)
        Qt.callLater(function() { ctl.showStartTip((page.routeParameters || {}).coin || "") })
    }
    Component.onDestruction: ctl.detach()

    appBar: Component {
        CommonAppBar {
            objectName: "transferAppBar"
            width: parent ? parent.width : 375
            title: Lt.text("asset_bill_type_transfer")
            backCallback: function() { Router.back() }
            action: Component {
                ThemedImage {
                    objectName: "transferHistory"
                    width: 20
                    height: 20
                    source: "assets/ravu_images/asset/record.svg"
                    tint: AppTheme.colors.textPrimary
                    TapHandler { onTapped: ctl.openHistory() }
                }
            }
        }
    }

    PercisionLimitingDecimalInputFormatter {
        id: amountFormatter
        decimalPlaces: ctl.precision
    }

    component Label: Text {
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(13)
    }
    component TipBox: Rectangle {
        property alias text: tipText.text
        property color tone: AppTheme.colors.warningBg
        // On the solid orange box (the same in both themes) the text stays near-black: white would not read.
        property color textColor: AppTheme.colors.textPrimary
        width: parent ? parent.width : 0
        height: tipText.implicitHeight + 20
        radius: 8
        color: tone
        Text {
            id: tipText
            textFormat: Text.PlainText
            x: 10
            y: 10
            width: parent.width - 20
            wrapMode: Text.Wrap
            color: parent.textColor
            font.pointSize: ScreenUtil.spFont(12)
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        anchors.bottomMargin: confirmBar.height
        contentHeight: content.height + 24
        clip: true

        Column {
            id: content
            x: 16
            y: 12
            width: scroller.width - 32
            spacing: 16

            Rectangle {
                objectName: "transferAccounts"
                width: parent ? parent.width : 0
                height: 112
                radius: 12
                color: AppTheme.colors.bgCommonSecondary
                Repeater {
                    model: [true, false]
                    Item {
                        required property var modelData
                        required property int index
                        objectName: modelData ? "transferFromRow" : "transferToRow"
                        y: index * 56
                        width: parent ? parent.width : 0
                        height: 56
                        Text {
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: Lt.text(modelData ? "transfer_from" : "transfer_to")
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                        Text {
                            objectName: modelData ? "transferFromName" : "transferToName"
                            anchors.right: arrow.left
                            anchors.rightMargin: 6
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 170
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            textFormat: Text.PlainText
                            text: modelData ? ctl.fromAccountName : ctl.toAccountName
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(15)
                            font.weight: Font.Medium
                        }
                        ThemedImage {
                            id: arrow
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            width: 12
                            height: 12
                            source: "assets/ravu_images/asset/caret_down.svg"
                            tint: AppTheme.colors.textSecondary
                        }
                        TapHandler { onTapped: ctl.openAccountSheet(modelData) }
                    }
                }
                Rectangle {
                    objectName: "transferSwap"
                    anchors.centerIn: parent
                    width: 32
                    height: 32
                    radius: 16
                    color: AppTheme.colors.pagePrimary
                    border.color: AppTheme.colors.dividerPrimary
                    Text {
                        anchors.centerIn: parent
                        text: "⇅"
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                    }
                    // It sits over both rows: it takes the tap for itself, or the row under it opens
                    // its account sheet on the same tap.
                    TapHandler {
                        gesturePolicy: TapHandler.ReleaseWithinBounds
                        onTapped: ctl.swapFromToAccount()
                    }
                }
            }
            Text {
                objectName: "transferFutureNotOpen"
                visible: ctl.showFutureNotOpenTip
                width: parent ? parent.width : 0
                wrapMode: Text.Wrap
                text: Lt.text("transfer_future_account_not_open_tip")
                color: AppTheme.colors.accentError
                font.pointSize: ScreenUtil.spFont(12)
            }

            Label { text: Lt.text("transfer_coin") }
            Rectangle {
                objectName: "transferCoinBox"
                width: parent ? parent.width : 0
                height: 48
                radius: 8
                color: AppTheme.colors.inputBg
                Row {
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    NetWorkImage {
                        id: coinLogo
                        width: 24
                        height: 24
                        radius: 12
                        url: ctl.currency.logo || ""
                        placeholder: ThemedImage { width: 24; height: 24; source: ImageLoader.emptyCoin(coinLogo).source }
                    }
                    AutoSizeText {
                        objectName: "transferCoinName"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, 200)
                        text: ctl.currency.displayName || ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    Text {
                        objectName: "transferCoinSuspended"
                        visible: ctl.currencySuspended
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("status_pause")
                        color: AppTheme.colors.accentError
                        font.pointSize: ScreenUtil.spFont(11)
                    }
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "›"
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(18)
                }
                TapHandler { onTapped: ctl.openCurrencyPicker() }
            }

            Label { text: Lt.text("count") }
            Rectangle {
                width: parent ? parent.width : 0
                height: 48
                radius: 8
                color: AppTheme.colors.inputBg
                TextInput {
                    id: amountField
                    objectName: "transferAmountField"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 24 - unitRow.width
                    clip: true
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(15)
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: amountFormatter
                    onTextChanged: ctl.amount = text
                    Text {
                        visible: !amountField.text
                        text: Lt.text("enter_count")
                        color: AppTheme.colors.textTertiary
                        font: amountField.font
                    }
                }
                Row {
                    id: unitRow
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Text {
                        textFormat: Text.PlainText
                        text: ctl.currency.displayName || ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                    }
                    Text {
                        objectName: "transferAll"
                        text: Lt.text("transfer_all")
                        color: AppTheme.colors.brand
                        font.pointSize: ScreenUtil.spFont(14)
                        TapHandler { onTapped: amountField.text = amountFormatter.formatText("", ctl.allAmountText()) }
                    }
                }
            }
            Text {
                objectName: "transferInsufficient"
                visible: ctl.isAmountOver
                text: Lt.text("insufficient_available_balance")
                color: AppTheme.colors.accentError
                font.pointSize: ScreenUtil.spFont(12)
            }
            Text {
                objectName: "transferAvailable"
                width: parent ? parent.width : 0
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: Lt.text("transfer_available") + " " + ctl.availableAmountText + " " + (ctl.currency.displayName || "")
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Column {
                visible: ctl.showPhysicalFee
                spacing: 6
                Text {
                    objectName: "transferEstimated"
                    textFormat: Text.PlainText
                    text: Lt.text("estimated_arrival") + " " + ctl.estimatedAmountText + " " + (ctl.currency.displayName || "")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
                Text {
                    objectName: "transferFee"
                    textFormat: Text.PlainText
                    text: Lt.text("fee_softnote") + " " + ctl.feeText + " " + (ctl.currency.displayName || "")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
            TransferBonusTip {
                objectName: "transferGiftLossTip"
                visible: ctl.showGiftLossTip
                text: ctl.giftTipText
            }
            TipBox {
                objectName: "transferBonusInvalidTip"
                textColor: AppTheme.colors.paletteInkBlack
                visible: ctl.showBonusInvalidTip
                tone: AppTheme.colors.warnBg
                text: Lt.text("transfer_future_bonus_tips")
            }
            TipBox {
                objectName: "transferBonusDisabledTip"
                textColor: AppTheme.colors.paletteInkBlack
                visible: ctl.disabledByBonus
                tone: AppTheme.colors.warnBg
                text: Lt.text("transfer_future_bonus_disabled_tips")
            }
        }
    }

    Item {
        id: confirmBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Above the bottom safe area.
        height: 72 + ScreenUtil.bottomSafeInset
        XTextButton {
            objectName: "transferConfirm"
            x: 16
            y: 16
            width: parent.width - 32
            enabled: ctl.canSubmit
            backgroundColor: AppTheme.colors.btnPrimary
            onPressed: ctl.confirm()
            Text {
                text: Lt.text("confirm")
                color: AppTheme.colors.textOnButton
                font.pointSize: ScreenUtil.spFont(15)
                font.weight: Font.Medium
            }
        }
    }
}
