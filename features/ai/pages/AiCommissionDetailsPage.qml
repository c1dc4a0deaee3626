import QtQuick
import App
import App.features.ai
import App.features.trade

// One AI custody order: its strategy upgrade, earnings, yield chart against BTC and ETH, trading
// contracts by day and order summary, with the action rows fixed under the scrolling area.
BasePage {
    id: root

    readonly property var ctrl: root.controller
    readonly property var v: root.ctrl ? root.ctrl.view : ({})
    readonly property real margin: ScreenUtil.w(16)

    objectName: "aiCommissionDetailsPage"
    controllerType: "AiCommissionDetailsPageController"
    appBar: Component {
        CommonAppBar {
            title: Lt.text("ai_text_details")
            action: Component {
                ExImage {
                    objectName: "aiDetailsHelp"
                    name: "icon_ai_help"
                    TapHandler { onTapped: root.ctrl.openHelp() }
                }
            }
        }
    }

    LoadStateLayout {
        id: layout
        anchors.fill: parent
        state: root.ctrl ? root.ctrl.loadState : 0
        content: Component { Item { } }
    }

    Flickable {
        id: flick
        objectName: "aiDetailsFlick"
        visible: root.ctrl && root.ctrl.loadState === 1
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: actions.top
        clip: true
        contentWidth: width
        contentHeight: body.implicitHeight + ScreenUtil.w(24)

        Column {
            id: body
            x: root.margin
            width: flick.width - 2 * root.margin
            spacing: ScreenUtil.w(12)
            topPadding: ScreenUtil.w(8)

            // Strategy upgrade
            Rectangle {
                objectName: "aiStrategyUpgrade"
                visible: root.v.showUpgrade === true
                width: parent.width
                height: visible ? upgradeColumn.implicitHeight + ScreenUtil.w(24) : 0
                radius: ScreenUtil.w(12)
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    id: upgradeColumn
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(10)
                    Item {
                        width: parent.width
                        height: Math.max(upgradeTexts.implicitHeight, art.height)
                        Column {
                            id: upgradeTexts
                            width: parent.width - art.width - ScreenUtil.w(8)
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ScreenUtil.w(6)
                            AiLabelText { width: parent.width; text: Lt.text("ai_bot_strategy_upgrade_plan"); bold: true; size: 15 }
                            AiLabelText {
                                objectName: "aiUpgradeYieldLine"
                                width: parent.width
                                size: 12
                                textFormat: Text.StyledText
                                text: SafeMarkup.styled(Lt.text("ai_bot_yield_increase") + " <font color=\"" + AppTheme.colors.paletteTeal + "\">"
                                      + (root.v.upgradeIncrease || "") + "</font> " + Lt.text("ai_bot_annual_yield_high")
                                      + " <font color=\"" + AppTheme.colors.paletteTeal + "\">" + (root.v.upgradeTargetRate || "") + "</font>")
                            }
                        }
                        ExImage { id: art; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; name: "ai_chatu_zichan" }
                    }
                    XTextButton {
                        objectName: "aiUpgradeNow"
                        width: parent.width
                        backgroundColor: AppTheme.colors.btnPrimary
                        enabled: root.ctrl && !root.ctrl.upgradeBusy && root.v.hasTarget === true
                        onPressed: root.ctrl.openUpgradeNow()
                        Row {
                            spacing: ScreenUtil.w(6)
                            ExImage { name: "coins"; anchors.verticalCenter: parent.verticalCenter }
                            Text {
                                textFormat: Text.PlainText
                                text: Lt.text("ai_bot_upgrade_now")
                                color: AppTheme.colors.textOnBtn
                                font.family: AppTheme.fontFamily
                                font.weight: Font.Medium
                                font.pointSize: ScreenUtil.spFont(14)
                            }
                        }
                    }
                }
            }

            // Source tag
            AiChip {
                objectName: "aiOrderSourceTag"
                visible: root.v.isCoupon === true
                filled: true
                text: root.v.sourceTag || ""
            }

            // Title line; the pledge link takes the rest of the line, at its right end.
            Item {
                width: parent.width
                height: Math.max(titleRow.height, pledgeLink.implicitHeight)
                Row {
                    id: titleRow
                    spacing: ScreenUtil.w(8)
                    AiLabelText {
                        objectName: "aiOrderTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, body.width * 0.5)
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        text: root.v.productName || ""
                        bold: true
                        size: 18
                    }
                    AiChip { objectName: "aiOrderProgress"; anchors.verticalCenter: parent.verticalCenter; text: root.v.progressChip || "" }
                    AiChip { visible: root.v.pledging === true; anchors.verticalCenter: parent.verticalCenter; accent: true; text: Lt.text("ai_stake_text_159") }
                }
                AiLabelText {
                    id: pledgeLink
                    objectName: "aiPledgeLink"
                    visible: root.v.pledging === true
                    anchors.left: titleRow.right
                    anchors.leftMargin: ScreenUtil.w(8)
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: Text.AlignRight
                    text: Lt.text("ai_stake_text_160")
                    look: "accent"
                    size: 12
                    TapHandler { onTapped: root.ctrl.openPledgeDetails() }
                }
            }

            // Estimated earnings
            Rectangle {
                objectName: "aiEstimatedEarnings"
                width: parent.width
                height: earnings.implicitHeight + ScreenUtil.w(24)
                radius: ScreenUtil.w(12)
                color: AppTheme.colors.bgCommonSecondary
                Column {
                    id: earnings
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(10)
                    Row {
                        width: parent.width
                        Repeater {
                            model: [[Lt.text("ai_p2_text22"), root.v.custodyDays || ""],
                                    [Lt.text("ai_p2_text23"), root.v.estApy || ""],
                                    [Lt.text("ai_p2_text24"), root.v.estDaily || ""]]
                            Column {
                                required property var modelData
                                width: earnings.width / 3
                                spacing: ScreenUtil.w(4)
                                AiLabelText { text: modelData[0]; look: "secondary"; size: 11 }
                                AiLabelText { text: modelData[1]; bold: true; size: 15 }
                            }
                        }
                    }
                    AiLabelText {
                        objectName: "aiTierLine"
                        visible: text !== ""
                        width: parent.width
                        text: root.v.tierLine || ""
                        look: "secondary"
                        size: 11
                    }
                    Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
                    AiInfoRow { objectName: "aiManagedAssets"; label: Lt.text("managed_assets"); value: root.v.managedAssets || "" }
                    AiInfoRow {
                        objectName: "aiMintedAmount"
                        visible: root.ctrl && root.ctrl.isFixedTerm
                        label: Lt.text("ai_text_mint_amount")
                        value: root.v.mintedAmount || ""
                    }
                    AiInfoRow { objectName: "aiTotalReturn"; label: Lt.text("ai_p2_text14"); explain: Lt.text("ai_p2_text15"); value: root.v.totalReturn || "" }
                    AiInfoRow { label: Lt.text("ai_p2_text16"); explain: Lt.text("ai_p2_text17"); value: root.v.injected || "" }
                    AiInfoRow { label: Lt.text("fund_pool_subsidy"); explain: Lt.text("ai_p2_text19"); value: root.v.subsidy || "" }
                    AiInfoRow { label: Lt.text("ai_p2_text20"); explain: Lt.text("ai_p2_text21"); value: root.v.actualReturn || "" }
                }
            }

            // Pledge tip
            Rectangle {
                objectName: "aiPledgeTip"
                visible: root.v.pledging === true
                width: parent.width
                height: visible ? pledgeText.implicitHeight + ScreenUtil.w(16) : 0
                radius: ScreenUtil.w(8)
                color: AppTheme.colors.paletteTealA10
                Row {
                    x: ScreenUtil.w(8)
                    y: ScreenUtil.w(8)
                    spacing: ScreenUtil.w(6)
                    ExImage { name: "icon_ai_info_0" }
                    AiLabelText { id: pledgeText; width: body.width - ScreenUtil.w(40); text: Lt.text("ai_stake_text_161"); size: 11 }
                }
            }

            // Yield chart
            Rectangle {
                objectName: "aiProfitChart"
                width: parent.width
                height: ScreenUtil.w(230)
                radius: ScreenUtil.w(12)
                color: "transparent"
                border.width: 1
                border.color: AppTheme.colors.borderDefault
                AiLabelText {
                    id: chartTitle
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(12)
                    text: Lt.text("copytrade_cumulative_rate_return") + "(" + Lt.text("my_team_days_30") + ")"
                    bold: true
                }
                AiYield30dLineChartWidget {
                    anchors.top: chartTitle.bottom
                    anchors.topMargin: ScreenUtil.w(8)
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: ScreenUtil.w(12)
                    x: ScreenUtil.w(12)
                    width: parent.width - ScreenUtil.w(24)
                    days: root.ctrl ? root.ctrl.yieldDates : []
                    orderYields: root.ctrl ? root.ctrl.orderCumulativeYields : []
                    btcYields: root.ctrl ? root.ctrl.btcCumulativeYields : []
                    ethYields: root.ctrl ? root.ctrl.ethCumulativeYields : []
                }
            }

            // Tabs
            Row {
                spacing: ScreenUtil.w(24)
                Repeater {
                    model: root.ctrl ? root.ctrl.tabTitles : []
                    Column {
                        required property string modelData
                        required property int index
                        objectName: "aiDetailsTab" + index
                        spacing: ScreenUtil.w(4)
                        AiLabelText {
                            text: modelData
                            look: root.ctrl && root.ctrl.tabIndex === index ? "primary" : "secondary"
                            bold: true
                            size: 15
                        }
                        TabSizeIndicator {
                            objectName: "aiDetailsTabIndicator" + index
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: ScreenUtil.w(16)
                            height: 3
                            indicatorWidth: ScreenUtil.w(16)
                            borderSide: ({color: AppTheme.colors.brand, width: 3})
                            visible: root.ctrl && root.ctrl.tabIndex === index
                        }
                        TapHandler { onTapped: root.ctrl.tabIndex = index }
                    }
                }
            }

            Loader {
                width: parent.width
                sourceComponent: root.ctrl && root.ctrl.tabIndex === 0 ? contractsTab : summaryTab
            }
        }
    }

    Component {
        id: contractsTab
        Column {
            spacing: ScreenUtil.w(10)
            Item {
                width: parent.width
                height: Math.max(note.implicitHeight, link.implicitHeight)
                AiLabelText { id: note; width: parent.width - link.width - ScreenUtil.w(8); text: Lt.text("my_team_utc_display_rule"); look: "secondary"; size: 11 }
                AiLabelText {
                    id: link
                    objectName: "aiTimezoneLink"
                    anchors.right: parent.right
                    text: Lt.text("my_team_timezone_reference")
                    look: "accent"
                    size: 11
                    TapHandler { onTapped: root.ctrl.showTimeZoneSheet() }
                }
            }
            Column {
                objectName: "aiContractsSkeleton"
                visible: root.ctrl && root.ctrl.isContractListLoading
                width: parent.width
                spacing: ScreenUtil.w(10)
                topPadding: ScreenUtil.w(10)
                Repeater {
                    model: 10
                    SkeletonWidget { width: parent.width; height: ScreenUtil.w(76) }
                }
            }
            EmptyDataWidget {
                objectName: "aiContractsEmpty"
                visible: root.ctrl && !root.ctrl.isContractListLoading && root.ctrl.contracts.count === 0
            }
            ListView {
                id: days
                objectName: "aiContractDays"
                visible: root.ctrl && !root.ctrl.isContractListLoading && root.ctrl.contracts.count > 0
                width: parent.width
                height: contentHeight
                interactive: false
                model: root.ctrl ? root.ctrl.contracts : null
                delegate: AiContractDayCard {
                    width: days.width
                    controller: root.ctrl
                }
            }
        }
    }

    Component {
        id: summaryTab
        Column {
            spacing: ScreenUtil.w(12)
            AiInfoRow {
                objectName: "aiOrderIdRow"
                label: Lt.text("finance_bill_order_no")
                value: root.v.sourceId || ""
                copy: true
                TapHandler { onTapped: root.ctrl.copyText(root.v.sourceId || "", false) }
            }
            AiInfoRow { visible: root.v.isCoupon === true; label: Lt.text("order_category_label"); value: root.v.orderCategory || "" }
            AiInfoRow { visible: root.v.isCoupon === true; label: Lt.text("coupons_manage_linked_coupon"); value: root.v.linkedCoupon || "" }
            Item {
                objectName: "aiProductRow"
                width: parent.width
                height: Math.max(productLabel.implicitHeight, productValue.height)
                AiLabelText { id: productLabel; text: Lt.text("ai_text_text_db04e0"); look: "secondary"; size: 12 }
                Row {
                    id: productValue
                    anchors.right: parent.right
                    spacing: ScreenUtil.w(4)
                    AiChip { anchors.verticalCenter: parent.verticalCenter; text: root.v.productKindTag || "" }
                    AiLabelText { anchors.verticalCenter: parent.verticalCenter; text: root.v.productName || ""; bold: true; size: 13; wrapMode: Text.NoWrap }
                }
            }
            AiInfoRow {
                objectName: "aiOrderStatus"
                label: Lt.text("ai_text_order_status")
                value: root.v.statusText || ""
                valueLook: root.v.inCustody === true ? "accent" : "secondary"
            }
            AiInfoRow { label: root.v.periodLabel || ""; explain: root.v.periodExplain || ""; value: root.v.periodLine1 || ""; value2: root.v.periodLine2 || "" }
            AiInfoRow { label: root.v.yieldLabel || ""; value: root.v.yieldLine1 || ""; value2: root.v.yieldLine2 || "" }
            AiInfoRow { label: root.v.managedLabel || ""; value: root.v.managedValue || "" }
            // A flexible order has no minted amount, but its row's gap stays.
            Item {
                width: parent.width
                height: minted.visible ? minted.implicitHeight : 0
                AiInfoRow { id: minted; visible: root.ctrl && root.ctrl.isFixedTerm; label: Lt.text("ai_text_mint_amount"); value: root.v.mintedAmount || "" }
            }
            AiInfoRow {
                objectName: "aiExpectedProfit"
                label: Lt.text("expected_total_profit")
                labelNote: Lt.text("ai_text_daily_1")
                explain: Lt.text("ai_text_mint_amount_1")
                value: (root.v.expectedProfit || "") + (root.v.expectedProfitUnit || "")
                valueLook: "accent"
                value2: root.v.fiatAmount || ""
            }
            Item {
                objectName: "aiDistributedRow"
                width: parent.width
                height: Math.max(distributedLabel.implicitHeight, distributedValue.height)
                AiLabelText { id: distributedLabel; text: Lt.text("ai_text_paid_profit"); look: "secondary"; size: 12 }
                Row {
                    id: distributedValue
                    anchors.right: parent.right
                    spacing: ScreenUtil.w(4)
                    AiLabelText { objectName: "aiDistributedValue"; text: root.v.distributed || ""; look: "accent"; bold: true; size: 13; wrapMode: Text.NoWrap }
                    AiLabelText { text: "USDQ"; bold: true; size: 13; wrapMode: Text.NoWrap }
                }
            }
            AiInfoRow { label: Lt.text("ai_text_order_time"); value: root.v.orderTime || "" }
            Item {
                objectName: "aiAutoReinvestRow"
                visible: root.ctrl && root.ctrl.canAutoReinvest
                width: parent.width
                height: visible ? ScreenUtil.w(32) : 0
                DashedUnderlineText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("ai_text_auto_reinvest")
                    title: Lt.text("ai_text_auto_reinvest")
                    content: Lt.text("ai_text_auto_reinvest_1_2_3")
                }
                AiLabelText {
                    objectName: "aiAutoReinvestRetry"
                    visible: root.ctrl && root.ctrl.renewalRetry
                    anchors.right: renewalSwitch.left
                    anchors.rightMargin: ScreenUtil.w(8)
                    anchors.verticalCenter: parent.verticalCenter
                    text: Lt.text("ravu_payee_sign_rewrite")
                    look: "accent"
                    size: 14
                    TapHandler { onTapped: root.ctrl.retryRenewalRead() }
                }
                AppSwitch {
                    id: renewalSwitch
                    objectName: "aiAutoReinvestSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    value: root.ctrl ? root.ctrl.isAutoRenewal : false
                    enabled: root.ctrl && !root.ctrl.renewalBusy
                    onToggle: wanted => root.ctrl.requestAutoRenewal(wanted)
                }
            }
            AiInfoRow {
                visible: root.ctrl && root.ctrl.isFundingCouponOrder
                label: Lt.text("ai_commission_related_order")
                value: root.ctrl ? root.ctrl.orderId : ""
                copy: true
                TapHandler { onTapped: root.ctrl.copyText(root.ctrl.orderId, false) }
            }
            Item { width: 1; height: 0 } // the closing gap
        }
    }

    // Action rows
    Column {
        id: actions
        objectName: "aiDetailsActions"
        visible: root.ctrl && root.ctrl.loadState === 1
        anchors.bottom: parent.bottom
        x: root.margin
        width: parent.width - 2 * root.margin
        bottomPadding: ScreenUtil.w(12) + ScreenUtil.bottomSafeInset
        spacing: ScreenUtil.w(8)
        Row {
            objectName: "aiCurrentRow"
            visible: root.v.showCurrentRow === true
            width: parent.width
            spacing: ScreenUtil.w(12)
            AiDialogButton {
                objectName: "aiEndHosting"
                height: ScreenUtil.w(40) // the standard text button's height
                width: (parent.width - parent.spacing) / 2
                accent: false
                enabled: root.ctrl && !root.ctrl.endBusy
                text: Lt.text("ai_text_end_hosting")
                onPressed: root.ctrl.startEndHosting()
            }
            AiDialogButton {
                objectName: "aiBackToVevoz"
                height: ScreenUtil.w(40) // the standard text button's height
                width: (parent.width - parent.spacing) / 2
                backgroundColor: AppTheme.colors.btnPrimary
                text: Lt.text("ai_text_text_3f367a")
                onPressed: root.ctrl.backToVevoz()
            }
        }
        Row {
            objectName: "aiRegularRow"
            visible: root.v.showRegularRow === true
            width: parent.width
            spacing: ScreenUtil.w(12)
            AiDialogButton {
                objectName: "aiRedeem"
                height: ScreenUtil.w(40) // the standard text button's height
                width: (parent.width - parent.spacing) / 2
                accent: false
                enabled: root.ctrl && !root.ctrl.endBusy
                text: Lt.text("ai_bot_redeem")
                onPressed: root.ctrl.openRedeem()
            }
            AiDialogButton {
                objectName: "aiReinvestNow"
                height: ScreenUtil.w(40) // the standard text button's height
                width: (parent.width - parent.spacing) / 2
                backgroundColor: AppTheme.colors.btnPrimary
                enabled: root.ctrl && !root.ctrl.reorderBusy
                text: Lt.text("ai_bot_reinvest_now")
                onPressed: root.ctrl.startReorder()
            }
        }
    }
}
