import QtQuick
import App
import App.features.account
import App.features.ai

// The token exchange: USDQ of the AI account into MVT at the market price, with the estimate,
// the balance warning and Exchange Now, confirmed in a sheet.
BasePage {
    id: root
    objectName: "aiExchangePage"
    controllerType: "AIExchangePageController"
    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)
    appBar: Component {
        CommonAppBar {
            title: Lt.text("ai_text_exchange")
            action: Component {
                Row {
                    spacing: ScreenUtil.w(12)
                    ExImage {
                        objectName: "aiExchangeFaq"
                        visible: root.ctrl ? root.ctrl.faqList.length > 0 : false
                        name: "icon_question"
                        TapHandler { onTapped: root.showFaq() }
                    }
                    ThemedImage {
                        objectName: "aiExchangeHistory"
                        width: 22
                        height: 22
                        source: "assets/ravu_images/asset/record.svg"
                        tint: AppTheme.colors.textPrimary
                        TapHandler { onTapped: root.ctrl.openHistory() }
                    }
                }
            }
        }
    }

    function showFaq() {
        amount.focus = false
        root.ctrl.showFaq()
    }

    Flickable {
        id: body
        objectName: "aiExchangeBody"
        anchors.fill: parent
        contentWidth: width
        contentHeight: bodyColumn.implicitHeight + 2 * root.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // A tap anywhere outside the amount field puts the keyboard away.
        TapHandler {
            onTapped: function(point) {
                const p = amount.mapFromItem(null, point.scenePosition.x, point.scenePosition.y)
                if (amount.activeFocus && (p.x < 0 || p.y < 0 || p.x > amount.width || p.y > amount.height)) {
                    amount.focus = false
                    Qt.inputMethod.hide()
                }
            }
        }

        Column {
            id: bodyColumn
            x: root.margin
            y: root.margin
            width: parent.width - 2 * root.margin
            spacing: ScreenUtil.w(8)

            Rectangle {
                width: parent.width
                height: spend.implicitHeight + ScreenUtil.w(24)
                radius: ScreenUtil.w(12)
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    id: spend
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(10)
                    Item {
                        width: parent.width
                        height: spentLabel.implicitHeight
                        AiLabelText { id: spentLabel; text: Lt.text("ai_text_text_4ab855"); look: "secondary"; size: 12 }
                        AiLabelText {
                            objectName: "aiExchangeBalance"
                            anchors.right: parent.right
                            text: Lt.text("withdraw_ai_account") + ": " + (root.ctrl ? root.ctrl.balanceText : "0.00") + " USDQ"
                            look: "secondary"
                            size: 12
                        }
                    }
                    Item {
                        width: parent.width
                        height: ScreenUtil.w(32)
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ScreenUtil.w(8)
                            AiCurrencyIcon { objectName: "aiExchangeFromIcon"; anchors.verticalCenter: parent.verticalCenter; currency: "USDQ" }
                            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: "USDQ"; size: 16; bold: true }
                        }
                        TextInput {
                            id: amount
                            objectName: "aiExchangeAmount"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width * 0.6
                            horizontalAlignment: TextInput.AlignRight
                            inputMethodHints: Qt.ImhDigitsOnly
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(18)
                            text: root.ctrl ? root.ctrl.amountText : ""
                            onTextEdited: root.ctrl.amountChange(text)
                            Text { textFormat: Text.PlainText
                                visible: parent.text.length === 0
                                anchors.right: parent.right
                                text: "0.00"
                                color: AppTheme.colors.textSecondary
                                font.pointSize: ScreenUtil.spFont(18)
                            }
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        spacing: ScreenUtil.w(8)
                        // Red whichever colours the user gave rise and fall.
                        AiLabelText { objectName: "aiExchangeError"; text: root.ctrl ? root.ctrl.errorText : ""; color: AppTheme.colors.paletteRed; size: 11 }
                        AiLabelText {
                            objectName: "aiExchangeMax"
                            text: Lt.text("ai_text_max")
                            look: "accent"
                            size: 12
                            TapHandler { onTapped: root.ctrl.fillMax() }
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: gain.implicitHeight + ScreenUtil.w(24)
                radius: ScreenUtil.w(12)
                color: AppTheme.colors.bgCommonSecondary
                // The down-arrow badge on the card's top edge: spent turns into gained.
                Rectangle {
                    objectName: "aiExchangeArrowBadge"
                    z: 1
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -height / 2
                    width: ScreenUtil.w(28)
                    height: ScreenUtil.w(28)
                    radius: width / 2
                    color: AppTheme.colors.pageSecondary
                    border.width: 2
                    border.color: AppTheme.colors.bgCommonSecondary
                    ExImage { anchors.centerIn: parent; width: ScreenUtil.w(16); height: ScreenUtil.w(16); name: "icon_arrow_down" }
                }
                Column {
                    id: gain
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(10)
                    AiLabelText { text: Lt.text("ai_text_gain"); look: "secondary"; size: 12 }
                    Item {
                        width: parent.width
                        height: ScreenUtil.w(32)
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ScreenUtil.w(8)
                            AiCurrencyIcon { objectName: "aiExchangeToIcon"; anchors.verticalCenter: parent.verticalCenter; currency: "MVT" }
                            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: "MVT"; size: 16; bold: true }
                        }
                        AiLabelText {
                            objectName: "aiExchangeEstimate"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.ctrl && root.ctrl.estimateText !== "" ? root.ctrl.estimateText : "0.00"
                            look: root.ctrl && root.ctrl.estimateText !== "" ? "primary" : "secondary"
                            size: 18
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: ScreenUtil.w(32)
                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_exchange_1"); look: "secondary"; size: 12 }
                AiLabelText {
                    objectName: "aiExchangeRate"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: "1MVT≈" + (root.ctrl ? root.ctrl.rateText : "0.00") + " USDT"
                    size: 12
                }
            }

            // With the column's spacing on both sides, 42 above "Exchange Now".
            Item { objectName: "aiExchangeNowGap"; width: 1; height: ScreenUtil.w(42) - 2 * parent.spacing }

            Item {
                width: parent.width
                height: ScreenUtil.w(48)
                AuthButton {
                    objectName: "aiExchangeNow"
                    anchors.fill: parent
                    text: Lt.text("ai_text_exchange_1_2_3_4_5")
                    active: root.ctrl ? root.ctrl.canSubmit : false
                    onPressed: root.ctrl.exchangeNow()
                }
                Rectangle {
                    anchors.right: parent.right
                    y: -height / 2
                    width: fee.implicitWidth + ScreenUtil.w(12)
                    height: fee.implicitHeight + ScreenUtil.w(4)
                    radius: height / 2
                    color: AppTheme.colors.paletteGreen
                    Text { id: fee; textFormat: Text.PlainText; anchors.centerIn: parent; text: Lt.text("ai_text_fee_tip"); color: AppTheme.colors.paletteInkBlack; font.pointSize: ScreenUtil.spFont(10) }
                }
            }
        }
    }

    // Right above the keyboard (the body already ends there): the minimum and "Done", which puts
    // the keyboard away. A desktop has no on-screen keyboard, so the field's focus stands for it.
    Rectangle {
        objectName: "aiExchangeKeyboardBar"
        visible: amount.activeFocus
        anchors.bottom: parent.bottom
        width: parent.width
        height: ScreenUtil.h(36)
        color: AppTheme.colors.bgCommonSecondary
        AiLabelText {
            anchors.left: parent.left
            anchors.leftMargin: root.margin
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("ai_text_min")
            look: "secondary"
            size: 13
        }
        AiLabelText {
            objectName: "aiExchangeKeyboardDone"
            anchors.right: parent.right
            anchors.rightMargin: root.margin
            anchors.verticalCenter: parent.verticalCenter
            text: Lt.text("status_done")
            look: "accent"
            size: 14
            bold: true
            TapHandler {
                onTapped: {
                    amount.focus = false
                    Qt.inputMethod.hide()
                }
            }
        }
    }
}
