import QtQuick
import App
import App.features.ai
import App.features.trade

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

    // An estimate row: its icon and label at the left (the label dashed when it explains itself),
    // the value at the right.
    component Row2: Item {
        id: row2
        property string label
        property string value
        property string valueName: ""
        property string icon: ""
        property string explainTitle: ""
        property string explainContent: ""
        property bool accent: false
        width: parent ? parent.width : 0
        height: ScreenUtil.h(22)
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: ScreenUtil.w(4)
            ThemedImage {
                objectName: row2.valueName.length > 0 ? row2.valueName + "Icon" : ""
                visible: row2.icon.length > 0
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(14)
                height: ScreenUtil.h(14)
                source: row2.icon
                tint: AppTheme.colors.textSecondary
            }
            AiLabelText {
                visible: row2.explainContent.length === 0
                anchors.verticalCenter: parent.verticalCenter
                text: row2.label
                look: "secondary"
                size: 12
            }
            DashedUnderlineText {
                objectName: row2.valueName.length > 0 ? row2.valueName + "Label" : ""
                visible: row2.explainContent.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: row2.label
                title: row2.explainTitle
                content: row2.explainContent
                size: 12
            }
        }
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
        // A product of no kind has no form: the body stays empty under the app bar.
        content: root.ctrl && root.ctrl.header.hasType ? orderForm : null
        Component {
            id: orderForm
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
                            height: visible ? bindText.implicitHeight + ScreenUtil.h(16) : 0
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
                                objectName: "aiBindInviteArrow"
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
                            Item {
                                width: parent.width
                                height: Math.max(nameColumn.implicitHeight, detailBot.height)
                                Column {
                                    id: nameColumn
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - detailBot.width - ScreenUtil.w(8)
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
                                }
                                ThemedImage {
                                    id: detailBot
                                    objectName: "aiOrderBot"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: ScreenUtil.w(64)
                                    height: ScreenUtil.h(64)
                                    source: "assets/image/light/ai_detail_bot.png"
                                }
                            }
                            Rectangle {
                                width: parent.width
                                height: headerColumn.implicitHeight + ScreenUtil.h(24)
                                radius: ScreenUtil.w(12)
                                color: "transparent"
                                border.width: 1
                                border.color: AppTheme.colors.borderDefault
                                Column {
                                    id: headerColumn
                                    x: ScreenUtil.w(12)
                                    y: ScreenUtil.h(12)
                                    width: parent.width - ScreenUtil.w(24)
                                    spacing: ScreenUtil.w(10)
                                    Item {
                                        objectName: "aiOrderYieldRow"
                                        width: parent.width
                                        height: ScreenUtil.h(28)
                                        TapHandler { onTapped: root.ctrl.isInfoExpanded = !root.ctrl.isInfoExpanded }
                                        DashedUnderlineText {
                                            objectName: "aiOrderMaxApy"
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: Lt.text("home_max_annual_yield_rate")
                                            title: Lt.text("home_max_annual_yield_rate")
                                            content: root.ctrl.header.apyContent
                                        }
                                        Row {
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: ScreenUtil.w(4)
                                            ThemedImage {
                                                objectName: "aiOrderApyUp"
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: ScreenUtil.w(16)
                                                height: ScreenUtil.h(16)
                                                source: "assets/image/light/ai_detail_up.png"
                                            }
                                            AiLabelText {
                                                objectName: "aiOrderApy"
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: root.ctrl.header.rate
                                                look: "accent"
                                                bold: true
                                                size: 18
                                            }
                                            ThemedImage {
                                                objectName: "aiOrderApyArrow"
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: ScreenUtil.w(12)
                                                height: ScreenUtil.h(12)
                                                source: "assets/images/common/ic_arrow_down.svg"
                                                rotation: root.ctrl.isInfoExpanded ? 180 : 0
                                            }
                                        }
                                    }
                                    Rectangle { visible: root.ctrl.isInfoExpanded; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                                    Repeater {
                                        model: root.ctrl.isInfoExpanded ? root.ctrl.header.stats : []
                                        Item {
                                            required property var modelData
                                            width: headerColumn.width
                                            height: ScreenUtil.h(22)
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
                            height: inputColumn.implicitHeight + ScreenUtil.h(24)
                            radius: ScreenUtil.w(12)
                            color: AppTheme.colors.pageSecondary
                            Column {
                                id: inputColumn
                                x: ScreenUtil.w(12)
                                y: ScreenUtil.h(12)
                                width: parent.width - ScreenUtil.w(24)
                                spacing: ScreenUtil.w(10)
                                Item {
                                    width: parent.width
                                    height: ScreenUtil.h(22)
                                    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_amount"); bold: true; size: 14 }
                                    // Auto Reinvest: a minting product without a coupon only.
                                    Row {
                                        objectName: "aiOrderAutoRenewalRow"
                                        visible: root.ctrl.isMintProduct && !root.ctrl.hasSelectedCoupon
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: ScreenUtil.w(4)
                                        AppCheckboxUnderlineView {
                                            objectName: "aiOrderAutoRenewal"
                                            anchors.verticalCenter: parent.verticalCenter
                                            checked: root.ctrl.autoRenewal
                                            label: Lt.text("ai_text_auto_reinvest")
                                            onChanged: root.ctrl.tapAutoRenewal()
                                            onLabelTap: root.ctrl.explainAutoRenewal()
                                        }
                                    }
                                }
                                Rectangle {
                                    width: parent.width
                                    height: ScreenUtil.h(48)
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
                                        // At most 16 whole digits and 8 decimals: an edit that leaves
                                        // any other text empties the input.
                                        readonly property var pattern: /^\d{0,16}(\.\d{0,8})?$/
                                        color: enabled ? AppTheme.colors.textPrimary : AppTheme.colors.textSecondary
                                        font.family: AppTheme.fontFamily
                                        font.pointSize: ScreenUtil.spFont(16)
                                        clip: true
                                        onTextEdited: {
                                            if (!pattern.test(text))
                                                text = ""
                                            root.ctrl.amountText = text
                                        }
                                        onActiveFocusChanged: root.ctrl.amountFocused = activeFocus
                                        Connections {
                                            target: root.ctrl
                                            function onFocusAmountRequested() { amountInput.forceActiveFocus() }
                                        }
                                        Text {
                                            objectName: "aiOrderAmountHint"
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
                                        Row {
                                            objectName: "aiOrderCoin"
                                            spacing: ScreenUtil.w(2)
                                            AiLabelText { objectName: "aiOrderCoinName"; text: root.ctrl.selectedCoinName; bold: true; size: 13 }
                                            ExImage { visible: root.ctrl.canEditAmountInput; anchors.verticalCenter: parent.verticalCenter; width: ScreenUtil.w(12); height: ScreenUtil.h(12); name: "icon_down_arrow" }
                                            TapHandler { onTapped: root.ctrl.showSwitchPaymentCoin() }
                                        }
                                        AiLabelText {
                                            objectName: "aiOrderMax"
                                            visible: root.ctrl.canEditAmountInput
                                            text: Lt.text("ai_text_max")
                                            look: "accent"
                                            size: 13
                                            TapHandler { onTapped: root.ctrl.fillMax() }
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
                                // The paying accounts, what they hold of the coin, and a way to add to it.
                                Item {
                                    objectName: "aiOrderAvailableRow"
                                    width: parent.width
                                    height: Math.max(ScreenUtil.h(20), available.implicitHeight)
                                    Row {
                                        id: accountName
                                        objectName: "aiOrderAccount"
                                        anchors.verticalCenter: parent.verticalCenter
                                        spacing: ScreenUtil.w(4)
                                        ThemedImage {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: ScreenUtil.w(14)
                                            height: ScreenUtil.h(14)
                                            source: "assets/image/svg/ai_detail_wallet.svg"
                                            tint: AppTheme.colors.textSecondary
                                        }
                                        DashedUnderlineText {
                                            objectName: "aiOrderAccountName"
                                            text: root.ctrl.payAccountName
                                            handlesTap: true
                                            size: 12
                                            onTapped: root.ctrl.showSwitchPaymentAccount()
                                        }
                                    }
                                    AiLabelText {
                                        id: available
                                        objectName: "aiOrderAvailable"
                                        visible: root.ctrl.selectedCoinAvailable.length > 0
                                        anchors.left: accountName.right
                                        anchors.leftMargin: ScreenUtil.w(8)
                                        anchors.right: addBalance.visible ? addBalance.left : parent.right
                                        anchors.rightMargin: addBalance.visible ? ScreenUtil.w(6) : 0
                                        anchors.verticalCenter: parent.verticalCenter
                                        horizontalAlignment: Text.AlignRight
                                        text: root.ctrl.selectedCoinAvailable + " " + root.ctrl.selectedCoinName
                                        size: 12
                                    }
                                    ThemedImage {
                                        id: addBalance
                                        objectName: "aiOrderAddBalance"
                                        visible: root.ctrl.selectedCoinAvailable.length > 0
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: ScreenUtil.w(16)
                                        height: ScreenUtil.h(16)
                                        source: "assets/image/svg/icon_ai_add_property.svg"
                                        tint: AppTheme.colors.paletteTeal
                                        TapHandler { onTapped: root.ctrl.showAddBalanceDialog() }
                                    }
                                }
                                // The coupon section, always shown; a tap anywhere on it opens the chooser.
                                Column {
                                    objectName: "aiOrderCouponSection"
                                    width: parent.width
                                    spacing: ScreenUtil.w(4)
                                    readonly property bool lit: root.ctrl.hasSelectedCoupon || root.ctrl.hasCoupons
                                    Item {
                                        objectName: "aiOrderCouponRow"
                                        width: parent.width
                                        height: ScreenUtil.h(22)
                                        Row {
                                            id: couponLabel
                                            anchors.verticalCenter: parent.verticalCenter
                                            spacing: ScreenUtil.w(4)
                                            ThemedImage {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: ScreenUtil.w(14)
                                                height: ScreenUtil.h(14)
                                                source: "assets/image/svg/ai_detail_coupon.svg"
                                                tint: AppTheme.colors.textSecondary
                                            }
                                            AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("trade_coupon"); look: "secondary"; size: 12 }
                                        }
                                        AiLabelText {
                                            objectName: "aiOrderCouponText"
                                            anchors.left: couponLabel.right
                                            anchors.leftMargin: ScreenUtil.w(8)
                                            anchors.right: couponArrow.left
                                            anchors.rightMargin: ScreenUtil.w(2)
                                            anchors.verticalCenter: parent.verticalCenter
                                            horizontalAlignment: Text.AlignRight
                                            text: root.ctrl.couponSummary
                                            look: parent.parent.lit ? "accent" : "secondary"
                                            size: 12
                                        }
                                        ThemedImage {
                                            id: couponArrow
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: ScreenUtil.w(12)
                                            height: ScreenUtil.h(12)
                                            source: "assets/image/svg/icon_contract_right.svg"
                                            tint: parent.parent.lit ? AppTheme.colors.paletteTeal : AppTheme.colors.textSecondary
                                        }
                                    }
                                    AiLabelText {
                                        objectName: "aiOrderFundingTip"
                                        visible: root.ctrl.shouldShowFundingMinOrderInlineTips || root.ctrl.shouldShowAutoMatchedFundingTips
                                        width: parent.width
                                        horizontalAlignment: Text.AlignRight
                                        text: root.ctrl.shouldShowFundingMinOrderInlineTips ? root.ctrl.fundingMinOrderAmountTips
                                                                                            : Lt.text("ai_order_auto_matched_funding_coupon_tip")
                                        look: root.ctrl.shouldShowFundingMinOrderInlineTips ? "fall" : "accent"
                                        size: 11
                                    }
                                    TapHandler {
                                        onTapped: {
                                            amountInput.focus = false
                                            root.ctrl.openCouponSheet()
                                        }
                                    }
                                }
                                Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                                // "Expected Profit(USDQ)": a tap opens the earnings rules.
                                Row {
                                    objectName: "aiOrderProfitHeader"
                                    spacing: ScreenUtil.w(4)
                                    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("ai_text_expected_profit") + "(USDQ)"; bold: true; size: 13 }
                                    ExImage { objectName: "aiOrderProfitInfo"; anchors.verticalCenter: parent.verticalCenter; name: "icon_ai_info_0" }
                                    TapHandler { onTapped: root.ctrl.showProfitRulesSheet() }
                                }
                                Row2 {
                                    visible: root.ctrl.showMintAmount
                                    icon: "assets/image/svg/ai_detail_cast.svg"
                                    label: Lt.text("ai_text_mint_amount")
                                    explainTitle: Lt.message("ai_text_text_1334bc", [root.ctrl.productName])
                                    explainContent: Lt.message("ai_text_fee_1", [root.ctrl.productName])
                                    value: root.ctrl.mintQuantityText + " USDQ"
                                    valueName: "aiOrderMinted"
                                }
                                Row2 {
                                    visible: root.ctrl.isFundingCouponSelected
                                    icon: "assets/image/svg/ai_detail_fund.svg"
                                    label: Lt.text("ai_order_funding_amount")
                                    value: root.ctrl.selectedFundingCouponAmountText + " USDT"
                                    valueName: "aiOrderFundingAmount"
                                }
                                Row2 {
                                    visible: root.ctrl.isFundingCouponSelected
                                    icon: "assets/image/svg/ai_detail_fund_cash.svg"
                                    label: Lt.text("ai_order_actual_investment_amount")
                                    value: (root.ctrl.amountText.length > 0 ? root.ctrl.amountText : "0.00") + " USDT"
                                    valueName: "aiOrderActualInvestment"
                                }
                                Row2 { icon: "assets/image/svg/ai_detail_earn.svg"; label: Lt.text("ai_p2_text9"); value: "+" + root.ctrl.estimatedDailyEarnings + " USDQ"; valueName: "aiOrderDaily" }
                                Row2 {
                                    visible: root.ctrl.isMintProduct
                                    icon: "assets/image/svg/ai_detail_profit.svg"
                                    label: Lt.text("ai_p2_text11")
                                    value: "+" + root.ctrl.estimatedMaturityEarnings + " USDQ"
                                    valueName: "aiOrderMaturity"
                                }
                                Row2 {
                                    visible: !root.ctrl.isMintProduct
                                    icon: "assets/image/svg/ai_detail_profit.svg"
                                    label: Lt.text("vevoz_detail_estimated_annual_income")
                                    value: "+" + root.ctrl.estimatedAnnualEarnings + " USDQ"
                                    valueName: "aiOrderAnnual"
                                }
                            }
                        }

                        // Tabs: the bar scrolls sideways when its titles outgrow the page.
                        Flickable {
                            objectName: "aiOrderTabBar"
                            width: parent.width
                            height: tabRow.implicitHeight
                            contentWidth: tabRow.implicitWidth + 2 * root.margin
                            flickableDirection: Flickable.HorizontalFlick
                            boundsBehavior: Flickable.StopAtBounds
                            interactive: contentWidth > width
                            clip: true
                            Row {
                                id: tabRow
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
                                        TabSizeIndicator {
                                            objectName: "aiOrderTabIndicator_" + index
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            width: ScreenUtil.w(16)
                                            height: ScreenUtil.h(3)
                                            indicatorWidth: ScreenUtil.w(16)
                                            borderSide: ({color: lineColor, width: ScreenUtil.w(3)})
                                            // The underline's line (its border side), not a trading side: the design's teal.
                                            readonly property color lineColor: index === root.ctrl.tabIndex ? AppTheme.colors.paletteTeal : "transparent"
                                        }
                                        TapHandler { onTapped: root.ctrl.tabIndex = index }
                                    }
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
                            AiLabelText {
                                objectName: "aiOrderFundamentals"
                                width: parent.width
                                text: Lt.text("ai_text_text_494092") + "（BTCUSDT " + Lt.text("futures_perpetual") + "）"
                                bold: true
                                size: 15
                            }
                            // The radar's 230 by 290 area sits in a bordered box.
                            Rectangle {
                                objectName: "aiOrderRadarBox"
                                width: parent.width
                                height: radar.height + ScreenUtil.h(16)
                                radius: ScreenUtil.w(8)
                                color: "transparent"
                                border.width: 1
                                border.color: AppTheme.colors.dividerColor
                                RadarChartWidget {
                                    id: radar
                                    objectName: "aiOrderRadar"
                                    anchors.centerIn: parent
                                    // The chart's 230 by 290 in the middle; its side titles may use the box's width.
                                    width: parent.width
                                    height: 290
                                    titleOverflow: Math.max(0, (width - 230) / 2)
                                    // Empty until an assessment with a market trend arrives.
                                    axes: root.ctrl.radarValues.length > 0 ? root.ctrl.radarAxes : []
                                    values: root.ctrl.radarValues
                                    lineColor: AppTheme.colors.dividerColor
                                    labelColor: AppTheme.colors.textSecondary
                                    valueColor: AppTheme.colors.textPrimary
                                    labelFontSize: ScreenUtil.sp(12)
                                    // The overall score, centred over the radar.
                                    AiLabelText {
                                        objectName: "aiOrderRadarAverage"
                                        anchors.centerIn: parent
                                        visible: root.ctrl.radarAverage.length > 0
                                        text: root.ctrl.radarAverage
                                        size: 20
                                    }
                                }
                            }
                            AiLabelText { objectName: "aiOrderRecentPerformance"; text: Lt.text("ai_p2_text1"); bold: true; size: 15 }
                            // The chart in a full-width bordered box.
                            Rectangle {
                                objectName: "aiOrderYieldBox"
                                width: parent.width
                                height: yieldChart.height + ScreenUtil.h(24)
                                radius: ScreenUtil.w(8)
                                color: "transparent"
                                border.width: 1
                                border.color: AppTheme.colors.dividerColor
                                AiYield30dLineChartWidget {
                                    id: yieldChart
                                    objectName: "aiOrderYieldChart"
                                    x: ScreenUtil.w(12)
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: parent.width - ScreenUtil.w(24)
                                    days: root.ctrl.yieldDates
                                    orderYields: root.ctrl.productYields
                                    btcYields: root.ctrl.btcYields
                                    ethYields: root.ctrl.ethYields
                                }
                            }
                            AiSignalChartWidget {
                                width: parent.width
                                ctrl: root.ctrl
                            }
                            AiLabelText {
                                objectName: "aiOrderSignalsTitle"
                                width: parent.width
                                text: Lt.text("ai_text_text_f1e924") + " （BTCUSDT " + Lt.text("futures_perpetual") + "）"
                                bold: true
                                size: 15
                            }
                            // Time, direction, buy and sell price, margin: columns in the ratio 2:2:3:3:2.
                            Row {
                                id: signalHeadings
                                objectName: "aiOrderSignalHeadings"
                                width: parent.width
                                readonly property var widths: [2, 2, 3, 3, 2].map(w => width * w / 12)
                                Repeater {
                                    model: [[Lt.text("ai_text_time_1"), Text.AlignLeft], [Lt.text("direction"), Text.AlignHCenter],
                                            [Lt.text("ai_text_buy_price"), Text.AlignHCenter], [Lt.text("ai_text_sell_price"), Text.AlignHCenter],
                                            [Lt.text("options_profit_margin"), Text.AlignRight]]
                                    AiLabelText {
                                        required property var modelData
                                        required property int index
                                        width: signalHeadings.widths[index]
                                        horizontalAlignment: modelData[1]
                                        text: modelData[0]
                                        look: "secondary"
                                        size: 11
                                    }
                                }
                            }
                            Repeater {
                                model: root.ctrl.signalRows
                                Item {
                                    id: signalRow
                                    required property var modelData
                                    required property int index
                                    readonly property bool header: modelData.header !== undefined
                                    objectName: header ? "aiOrderSignalDay_" + index : "aiOrderSignal_" + index
                                    width: parent.width
                                    height: ScreenUtil.h(header ? 26 : 30)
                                    AiLabelText {
                                        visible: signalRow.header
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: signalRow.header ? signalRow.modelData.header : ""
                                        bold: true
                                        size: 13
                                    }
                                    Row {
                                        visible: !signalRow.header
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width
                                        Repeater {
                                            model: signalRow.header ? [] : [
                                                [signalRow.modelData.time, Text.AlignLeft, "primary"],
                                                [signalRow.modelData.side, Text.AlignHCenter, signalRow.modelData.long ? "rise" : "fall"],
                                                [signalRow.modelData.price, Text.AlignHCenter, "primary"],
                                                [signalRow.modelData.closePrice, Text.AlignHCenter, "primary"],
                                                [signalRow.modelData.rate, Text.AlignRight, signalRow.modelData.rise ? "rise" : "fall"]]
                                            AiLabelText {
                                                required property var modelData
                                                required property int index
                                                objectName: "aiOrderSignalCell_" + signalRow.index + "_" + index
                                                width: signalHeadings.widths[index]
                                                horizontalAlignment: modelData[1]
                                                text: modelData[0]
                                                look: modelData[2]
                                                size: 12
                                            }
                                        }
                                    }
                                }
                            }
                            Row {
                                objectName: "aiOrderSignalsLoading"
                                visible: root.ctrl.hasMoreSignals
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: ScreenUtil.w(4)
                                ThemedImage {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: ScreenUtil.w(16)
                                    height: ScreenUtil.h(16)
                                    source: "assets/image/svg/pull_up_loading.svg"
                                    tint: AppTheme.colors.textSecondary
                                }
                                AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: Lt.text("pull_up_loading"); look: "secondary"; size: 12 }
                            }
                        }

                        // Guidelines: the three dates and the rules.
                        Column {
                            objectName: "aiOrderRules"
                            visible: root.ctrl.isRulesTabSelected
                            x: root.margin
                            width: parent.width - 2 * root.margin
                            spacing: ScreenUtil.w(10)
                            AiLabelText {
                                objectName: "aiOrderProcessHeading"
                                width: parent.width
                                text: root.ctrl.isMintProduct ? Lt.text("ai_invest_process_title") : Lt.text("ai_dodozivo_process")
                                bold: true
                                size: 15
                            }
                            // The subscription timeline, joined on the left by a line through the markers.
                            Rectangle {
                                objectName: "aiOrderTimeline"
                                width: parent.width
                                height: timeline.implicitHeight + ScreenUtil.h(24)
                                radius: ScreenUtil.w(8)
                                color: "transparent"
                                border.width: 1
                                border.color: AppTheme.colors.borderDefault
                                Rectangle {
                                    x: ScreenUtil.w(12) + ScreenUtil.w(4) - width / 2
                                    y: ScreenUtil.h(12) + ScreenUtil.h(9)
                                    width: 1
                                    height: Math.max(0, timeline.implicitHeight - ScreenUtil.h(18))
                                    color: AppTheme.colors.brand
                                }
                                Column {
                                    id: timeline
                                    x: ScreenUtil.w(12)
                                    y: ScreenUtil.h(12)
                                    width: parent.width - ScreenUtil.w(24)
                                    spacing: ScreenUtil.w(14)
                                    Repeater {
                                        model: [[Lt.text("vevoz_detail_purchase_time"), root.ctrl.overviewTexts.purchase],
                                                [Lt.text("vevoz_detail_value_date"), root.ctrl.overviewTexts.value],
                                                [Lt.text("vevoz_detail_first_income_time"), root.ctrl.overviewTexts.income]]
                                        Item {
                                            required property var modelData
                                            required property int index
                                            objectName: "aiOrderTimeline_" + index
                                            width: timeline.width
                                            height: ScreenUtil.h(18)
                                            Rectangle {
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: ScreenUtil.w(8)
                                                height: width
                                                rotation: 45
                                                color: AppTheme.colors.brand
                                            }
                                            AiLabelText {
                                                x: ScreenUtil.w(18)
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: modelData[0]
                                                look: "secondary"
                                                size: 12
                                            }
                                            AiLabelText {
                                                objectName: "aiOrderTimelineValue_" + index
                                                anchors.right: parent.right
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: String(modelData[1])
                                                size: 12
                                            }
                                        }
                                    }
                                }
                            }
                            AiLabelText {
                                objectName: "aiOrderRulesText"
                                width: parent.width
                                text: root.ctrl.isMintProduct ? Lt.text("ai_invest_process_content") : Lt.text("ai_invest_steps")
                                look: "secondary"
                                size: 12
                                lineHeightMode: Text.FixedHeight
                                lineHeight: 1.3 * ScreenUtil.fontPixels(font)
                            }
                            AiRateTable {
                                objectName: "aiOrderPayoutTable"
                                width: parent.width
                                headings: [Lt.text("my_team_utc_timezone"), Lt.text("my_team_compound_interest_pool"),
                                           Lt.text("my_team_ai_bot_earnings"), Lt.text("my_team_promotion_community_rewards")]
                                rows: root.ctrl.payoutScheduleRows
                            }
                            AiLabelText {
                                objectName: "aiOrderProfitRulesHeading"
                                width: parent.width
                                text: root.ctrl.isMintProduct ? Lt.text("ai_text_text_32d52e") : Lt.text("profit_calculation_title")
                                bold: true
                                size: 15
                            }
                            AiLabelText {
                                objectName: "aiOrderProfitRulesText"
                                width: parent.width
                                text: root.ctrl.isMintProduct ? Lt.text("ai_text_fixed_profit_rules") : Lt.text("ai_text_flexible_profit_rules")
                                look: "secondary"
                                size: 12
                                lineHeightMode: Text.FixedHeight
                                lineHeight: 1.3 * ScreenUtil.fontPixels(font)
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
                        }
                    }
                }
                Item {
                    id: submitBar
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: ScreenUtil.h(68)
                    XTextButton {
                        objectName: "aiOrderSubmit"
                        x: root.margin
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * root.margin
                        backgroundColor: AppTheme.colors.btnPrimary
                        onPressed: root.ctrl.submit()
                        Text { textFormat: Text.PlainText
                            objectName: "aiOrderSubmitLabel"
                            text: Lt.text("ai_text_text_0ab73d")
                            color: AppTheme.colors.textOnBtn
                            font.family: AppTheme.fontFamily
                            font.weight: Font.Medium
                            font.pointSize: ScreenUtil.spFont(14)
                        }
                    }
                }
            }
        }
    }
}
