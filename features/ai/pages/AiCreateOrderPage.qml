import QtQuick
import App

// The subscription page of one AI product: header figures, the input card (coin, accounts, amount,
// minted amount, coupon, expected profit), the evaluation and guidelines tabs, and "Submit Hosting".
BasePage {
    id: root

    readonly property var ctrl: root.safeController
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiCreateOrderPage"
    controllerType: "AiCreateOrderPageController"
    appBar: Component {
        CommonAppBar {
            title: root.ctrl ? root.ctrl.productName : ""
            action: Component {
                Row {
                    spacing: ScreenUtil.w(16)
                    ExImage {
                        objectName: "aiOrderShare"
                        name: "icon_nav_share"
                        TapHandler { onTapped: root.ctrl.share() }
                    }
                    ExImage {
                        objectName: "aiOrderHelp"
                        name: "iicon_nav_question"
                        TapHandler { onTapped: root.ctrl.openHelp() }
                    }
                }
            }
        }
    }

    component Row2: Item {
        property string label
        property string value
        property string valueName: ""
        property bool accent: false
        width: parent ? parent.width : 0
        height: ScreenUtil.w(22)
        AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: parent.label; look: "secondary"; size: 12 }
        AiLabelText {
            objectName: parent.valueName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: parent.value
            look: parent.accent ? "accent" : "primary"
            size: 12
            bold: true
        }
    }

    LoadStateLayout {
        anchors.fill: parent
        state: root.ctrl ? root.ctrl.loadState : 0
        content: Component {
            Item {
                TapHandler { onTapped: amountInput.focus = false }
                Flickable {
                    id: flick
                    objectName: "aiOrderFlick"
                    anchors.top: parent.top
                    anchors.bottom: submitBar.top
                    width: parent.width
                    clip: true
                    contentHeight: body.implicitHeight + ScreenUtil.w(24)
                    onContentYChanged: root.ctrl.onMainScrollNearBottom(contentY, contentHeight - height)

                    Column {
                        id: body
                        width: flick.width
                        spacing: ScreenUtil.w(12)

                        // Bind the inviter before custody.
                        Rectangle {
                            objectName: "aiBindInviteBanner"
                            visible: root.ctrl.needBindInviter
                            width: parent.width
                            height: visible ? bindText.implicitHeight + ScreenUtil.w(16) : 0
                            color: AppTheme.colors.warningBg
                            AiLabelText {
                                id: bindText
                                x: root.margin
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 2 * root.margin - ScreenUtil.w(20)
                                text: Lt.text("ai_text_text_18e007")
                                color: AppTheme.colors.warningDefault
                                size: 12
                            }
                            ExImage {
                                anchors.right: parent.right
                                anchors.rightMargin: root.margin
                                anchors.verticalCenter: parent.verticalCenter
                                name: "icon_tip_right_arrow"
                            }
                            TapHandler { onTapped: root.ctrl.showBindInvitationCodeDialog("bind") }
                        }

                        // Product header.
                        Column {
                            x: root.margin
                            width: parent.width - 2 * root.margin
                            spacing: ScreenUtil.w(10)
                            Row {
                                spacing: ScreenUtil.w(6)
                                AiLabelText { objectName: "aiOrderProductName"; text: root.ctrl.header.name; bold: true; size: 20 }
                                AiChip {
                                    visible: root.ctrl.header.recommended === true
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Lt.text("ai_text_recommend")
                                    accent: true
                                }
                            }
                            AiLabelText { objectName: "aiOrderProductLine"; width: parent.width; text: root.ctrl.header.line; look: "secondary"; size: 12 }
                            Rectangle {
                                width: parent.width
                                height: headerColumn.implicitHeight + ScreenUtil.w(24)
                                radius: ScreenUtil.w(12)
                                color: "transparent"
                                border.width: 1
                                border.color: AppTheme.colors.borderDefault
                                Column {
                                    id: headerColumn
                                    x: ScreenUtil.w(12)
                                    y: ScreenUtil.w(12)
                                    width: parent.width - ScreenUtil.w(24)
                                    spacing: ScreenUtil.w(10)
                                    Item {
                                        objectName: "aiOrderYieldRow"
                                        width: parent.width
                                        height: ScreenUtil.w(28)
                                        TapHandler { onTapped: root.ctrl.isInfoExpanded = !root.ctrl.isInfoExpanded }
                                        DashedUnderlineText {
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: Lt.text("home_max_annual_yield_rate")
                                            title: Lt.text("home_max_annual_yield_rate")
                                            content: root.ctrl.header.apyContent
                                        }
                                        AiLabelText {
                                            objectName: "aiOrderApy"
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: root.ctrl.header.rate + (root.ctrl.isInfoExpanded ? "  ▴" : "  ▾")
                                            look: "accent"
                                            bold: true
                                            size: 18
                                        }
                                    }
                                    Rectangle { visible: root.ctrl.isInfoExpanded; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                                    Repeater {
                                        model: root.ctrl.isInfoExpanded ? root.ctrl.header.stats : []
                                        Item {
                                            required property var modelData
                                            width: headerColumn.width
                                            height: ScreenUtil.w(22)
                                            DashedUnderlineText {
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: modelData.label
                                                title: modelData.label
                                                content: modelData.content
                                            }
                                            AiLabelText { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: modelData.value; size: 12; bold: true }
                                        }
                                    }
                                }
                            }
                        }

                        // Input card.
                        Rectangle {
                            objectName: "aiOrderInputCard"
                            x: root.margin
                            width: parent.width - 2 * root.margin
                            height: inputColumn.implicitHeight + ScreenUtil.w(24)
                            radius: ScreenUtil.w(12)
                            color: AppTheme.colors.pageSecondary
                            Column {
                                id: inputColumn
                                x: ScreenUtil.w(12)
                                y: ScreenUtil.w(12)
                                width: parent.width - ScreenUtil.w(24)
                                spacing: ScreenUtil.w(10)
                                Item {
                                    width: parent.width
                                    height: ScreenUtil.w(22)
                                    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_amount"); bold: true; size: 14 }
                                    Row {
                                        objectName: "aiOrderAccount"
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: ScreenUtil.w(4)
                                        AiLabelText { text: root.ctrl.payAccountName; look: "secondary"; size: 12 }
                                        AiLabelText { text: "▾"; look: "secondary"; size: 12 }
                                        TapHandler { onTapped: root.ctrl.openAccountSheet() }
                                    }
                                }
                                Rectangle {
                                    width: parent.width
                                    height: ScreenUtil.w(48)
                                    radius: ScreenUtil.w(8)
                                    color: AppTheme.colors.bgCommonPrimary
                                    border.width: 1
                                    border.color: root.ctrl.amountTips.length > 0 ? AppTheme.colors.errorDefault : AppTheme.colors.borderDefault
                                    TextInput {
                                        id: amountInput
                                        objectName: "aiOrderAmountInput"
                                        x: ScreenUtil.w(12)
                                        width: parent.width - coinRow.width - ScreenUtil.w(36)
                                        anchors.verticalCenter: parent.verticalCenter
                                        enabled: root.ctrl.canEditAmountInput
                                        text: root.ctrl.amountText
                                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                                        validator: RegularExpressionValidator { regularExpression: /^\d*\.?\d*$/ }
                                        color: AppTheme.colors.textPrimary
                                        font.family: AppTheme.fontFamily
                                        font.pointSize: ScreenUtil.spFont(16)
                                        clip: true
                                        onTextEdited: root.ctrl.amountText = text
                                        onActiveFocusChanged: root.ctrl.amountFocused = activeFocus
                                        Connections {
                                            target: root.ctrl
                                            function onFocusAmountRequested() { amountInput.forceActiveFocus() }
                                        }
                                        Text {
                                            visible: amountInput.text.length === 0
                                            anchors.verticalCenter: parent.verticalCenter
                                            textFormat: Text.PlainText
                                            text: root.ctrl.amountHint
                                            color: AppTheme.colors.textTertiary
                                            font.family: AppTheme.fontFamily
                                            font.pointSize: ScreenUtil.spFont(14)
                                        }
                                    }
                                    Row {
                                        id: coinRow
                                        anchors.right: parent.right
                                        anchors.rightMargin: ScreenUtil.w(12)
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: ScreenUtil.w(10)
                                        AiLabelText {
                                            objectName: "aiOrderMax"
                                            visible: root.ctrl.canEditAmountInput
                                            text: Lt.text("ai_text_max")
                                            look: "accent"
                                            size: 13
                                            TapHandler { onTapped: root.ctrl.fillMax() }
                                        }
                                        Row {
                                            objectName: "aiOrderCoin"
                                            spacing: ScreenUtil.w(2)
                                            AiLabelText { objectName: "aiOrderCoinName"; text: root.ctrl.selectedCoinName; bold: true; size: 13 }
                                            AiLabelText { visible: root.ctrl.canEditAmountInput; text: "▾"; size: 13 }
                                            TapHandler { onTapped: root.ctrl.openCoinSheet() }
                                        }
                                    }
                                }
                                AiLabelText {
                                    objectName: "aiOrderAmountTips"
                                    visible: text.length > 0
                                    width: parent.width
                                    text: root.ctrl.amountTips
                                    color: AppTheme.colors.errorDefault
                                    size: 12
                                }
                                Item {
                                    width: parent.width
                                    height: ScreenUtil.w(18)
                                    AiLabelText { text: Lt.text("ai_text_text_60ec4d"); look: "secondary"; size: 12 }
                                    AiLabelText {
                                        objectName: "aiOrderAvailable"
                                        anchors.right: parent.right
                                        text: root.ctrl.selectedCoinAvailable + " " + root.ctrl.selectedCoinName
                                        size: 12
                                    }
                                }
                                Row2 {
                                    visible: root.ctrl.showMintAmount
                                    label: Lt.text("ai_text_mint_amount")
                                    value: root.ctrl.mintQuantityText + " USDQ"
                                    valueName: "aiOrderMinted"
                                }
                                Item {
                                    objectName: "aiOrderCouponRow"
                                    visible: root.ctrl.hasCoupons
                                    width: parent.width
                                    height: visible ? ScreenUtil.w(22) : 0
                                    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("choose_coupons_name_vevoz"); look: "secondary"; size: 12 }
                                    AiLabelText {
                                        objectName: "aiOrderCouponText"
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: (root.ctrl.couponText.length > 0 ? root.ctrl.couponText : "--") + "  ›"
                                        look: root.ctrl.couponText.length > 0 ? "accent" : "secondary"
                                        size: 12
                                    }
                                    TapHandler { onTapped: root.ctrl.openCouponSheet() }
                                }
                                AiLabelText {
                                    objectName: "aiOrderFundingTip"
                                    visible: root.ctrl.shouldShowFundingMinOrderInlineTips || root.ctrl.shouldShowAutoMatchedFundingTips
                                    width: parent.width
                                    text: root.ctrl.shouldShowFundingMinOrderInlineTips ? root.ctrl.fundingMinOrderAmountTips
                                                                                        : Lt.text("ai_order_auto_matched_funding_coupon_tip")
                                    look: root.ctrl.shouldShowFundingMinOrderInlineTips ? "fall" : "accent"
                                    size: 11
                                }
                                Row2 {
                                    visible: root.ctrl.isFundingCouponSelected
                                    label: Lt.text("ai_order_funding_amount")
                                    value: root.ctrl.selectedFundingCouponAmountText + " USDT"
                                    valueName: "aiOrderFundingAmount"
                                }
                                Row2 { label: Lt.text("ai_text_hosting_period"); value: root.ctrl.hostingPeriodText + "D" }
                                Item {
                                    visible: root.ctrl.isMintProduct
                                    width: parent.width
                                    height: visible ? ScreenUtil.w(26) : 0
                                    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_auto_reinvest"); look: "secondary"; size: 12 }
                                    ToggleSwitch {
                                        objectName: "aiOrderAutoRenewal"
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        value: root.ctrl.autoRenewal
                                        activeColor: AppTheme.colors.paletteTeal
                                        onToggle: (v) => root.ctrl.autoRenewal = v
                                    }
                                }
                                Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                                AiLabelText { text: Lt.text("ai_text_expected_profit"); bold: true; size: 13 }
                                Row2 { label: "1D"; value: "+" + root.ctrl.estimatedDailyEarnings + " USDQ"; accent: true; valueName: "aiOrderDaily" }
                                Row2 { label: "30D"; value: "+" + root.ctrl.estimated30DayEarnings + " USDQ"; accent: true; valueName: "aiOrder30Day" }
                                Row2 { label: "365D"; value: "+" + root.ctrl.estimatedAnnualEarnings + " USDQ"; accent: true }
                                Row2 {
                                    visible: root.ctrl.isMintProduct
                                    label: Lt.text("ai_maturity_yield")
                                    value: "+" + root.ctrl.estimatedMaturityEarnings + " USDQ"
                                    accent: true
                                    valueName: "aiOrderMaturity"
                                }
                            }
                        }

                        // Tabs.
                        Row {
                            x: root.margin
                            spacing: ScreenUtil.w(20)
                            Repeater {
                                model: root.ctrl.sectionTitles
                                Column {
                                    required property string modelData
                                    required property int index
                                    objectName: "aiOrderTab_" + index
                                    spacing: ScreenUtil.w(4)
                                    AiLabelText {
                                        text: modelData
                                        bold: index === root.ctrl.tabIndex
                                        look: index === root.ctrl.tabIndex ? "primary" : "secondary"
                                        size: 15
                                    }
                                    Rectangle {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: ScreenUtil.w(16)
                                        height: ScreenUtil.w(3)
                                        radius: height / 2
                                        color: index === root.ctrl.tabIndex ? AppTheme.colors.paletteTeal : "transparent"
                                    }
                                    TapHandler { onTapped: root.ctrl.tabIndex = index }
                                }
                            }
                        }

                        // Evaluation: radar, yields against BTC and ETH, signals.
                        Column {
                            objectName: "aiOrderAnalysis"
                            visible: !root.ctrl.isRulesTabSelected
                            x: root.margin
                            width: parent.width - 2 * root.margin
                            spacing: ScreenUtil.w(12)
                            RadarChartWidget {
                                objectName: "aiOrderRadar"
                                width: parent.width
                                height: ScreenUtil.w(240)
                                axes: root.ctrl.radarAxes
                                values: root.ctrl.radarValues
                                lineColor: AppTheme.colors.dividerColor
                                labelColor: AppTheme.colors.textSecondary
                                labelFontSize: ScreenUtil.w(12)
                            }
                            AiYield30dLineChartWidget {
                                objectName: "aiOrderYieldChart"
                                width: parent.width
                                days: root.ctrl.yieldDates
                                orderYields: root.ctrl.productYields
                                btcYields: root.ctrl.btcYields
                                ethYields: root.ctrl.ethYields
                            }
                            AiSignalChartWidget {
                                width: parent.width
                                ctrl: root.ctrl
                            }
                            Repeater {
                                model: root.ctrl.signalRows
                                Rectangle {
                                    required property var modelData
                                    required property int index
                                    objectName: "aiOrderSignal_" + index
                                    width: parent.width
                                    height: ScreenUtil.w(52)
                                    radius: ScreenUtil.w(8)
                                    color: AppTheme.colors.pageSecondary
                                    AiLabelText {
                                        x: ScreenUtil.w(10)
                                        y: ScreenUtil.w(8)
                                        text: "BTC/USDT  " + modelData.side
                                        look: modelData.long ? "rise" : "fall"
                                        bold: true
                                        size: 12
                                    }
                                    AiLabelText {
                                        x: ScreenUtil.w(10)
                                        y: ScreenUtil.w(28)
                                        text: modelData.time + "   " + modelData.price + " → " + modelData.closePrice
                                        look: "secondary"
                                        size: 11
                                    }
                                    AiLabelText {
                                        anchors.right: parent.right
                                        anchors.rightMargin: ScreenUtil.w(10)
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: modelData.rate
                                        look: modelData.rise ? "rise" : "fall"
                                        bold: true
                                        size: 13
                                    }
                                }
                            }
                            AiLabelText {
                                objectName: "aiOrderSignalsLoading"
                                visible: root.ctrl.hasMoreSignals
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: "…"
                                look: "secondary"
                            }
                        }

                        // Guidelines: the three dates and the rules.
                        Column {
                            objectName: "aiOrderRules"
                            visible: root.ctrl.isRulesTabSelected
                            x: root.margin
                            width: parent.width - 2 * root.margin
                            spacing: ScreenUtil.w(10)
                            Repeater {
                                model: [root.ctrl.overviewTexts.purchase, root.ctrl.overviewTexts.value, root.ctrl.overviewTexts.income]
                                Row {
                                    required property var modelData
                                    required property int index
                                    spacing: ScreenUtil.w(10)
                                    Rectangle { width: ScreenUtil.w(8); height: width; radius: width / 2; color: AppTheme.colors.paletteTeal; anchors.verticalCenter: parent.verticalCenter }
                                    AiLabelText { text: String(modelData); size: 13 }
                                }
                            }
                            AiLabelText {
                                objectName: "aiOrderRulesText"
                                width: parent.width
                                text: root.ctrl.isMintProduct ? Lt.text("ai_invest_process_content") : Lt.text("ai_invest_steps")
                                look: "secondary"
                                size: 12
                                lineHeight: 1.3
                            }
                            AiRateTable {
                                objectName: "aiOrderPayoutTable"
                                width: parent.width
                                headings: [Lt.text("my_team_utc_timezone"), Lt.text("my_team_compound_interest_pool"),
                                           Lt.text("my_team_ai_bot_earnings"), Lt.text("my_team_promotion_community_rewards")]
                                rows: root.ctrl.payoutScheduleRows
                            }
                            AiRateTable {
                                objectName: "aiOrderWeeklyRateTable"
                                visible: !root.ctrl.isMintProduct
                                width: parent.width
                                headings: [Lt.text("ai_text_week"), Lt.text("ai_text_yield_rate_1"), Lt.text("ai_text_annual_rate")]
                                rows: root.ctrl.weeklyRateRows
                            }
                            AiLabelText {
                                visible: !root.ctrl.isMintProduct
                                width: parent.width
                                text: Lt.text("ai_text_rate_disclaimer")
                                size: 12
                            }
                            AiDialogButton {
                                objectName: "aiOrderRulesButton"
                                width: parent.width
                                accent: false
                                text: Lt.message("ai_text_profit_rules_title", [root.ctrl.productName])
                                onPressed: root.ctrl.openRulesSheet()
                            }
                        }
                    }
                }
                Item {
                    id: submitBar
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: ScreenUtil.w(68)
                    AiDialogButton {
                        objectName: "aiOrderSubmit"
                        x: root.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * root.margin
                        text: Lt.text("ai_text_text_0ab73d")
                        onPressed: root.ctrl.submit()
                    }
                }
            }
        }
    }
}
