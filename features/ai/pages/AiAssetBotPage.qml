import QtQuick
import App
import App.features.ai

// The AI bot holdings sub-page: the custody card with yesterday's, 30-day and total profit, the
// trial-fund strip, then the order groups (pledge controls on the fixed-period group, the end of
// custody after the AI Daily group, the upgrade card), or recommended products without orders. A
// user new to AI bots sees the order guide alone.
Column {
    id: root
    property var ai: null
    readonly property real margin: ScreenUtil.w(16)
    readonly property var summary: root.ai ? root.ai.botSummary : ({})
    readonly property var groups: root.ai ? root.ai.botGroups : []
    property var collapsedGroups: []

    component SelectionText: Text {
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.colors.textSecondary
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(12)
    }

    bottomPadding: ScreenUtil.w(24)
    topPadding: ScreenUtil.w(12)
    spacing: ScreenUtil.w(12)

    // A touch anywhere on the page, on its children too, takes the focus from the amount field.
    TapHandler {
        gesturePolicy: TapHandler.DragThreshold
        onPressedChanged: {
            const field = root.Window.activeFocusItem
            if (!pressed || !field || field.cursorPosition === undefined)
                return
            const p = field.mapFromItem(null, point.scenePressPosition.x, point.scenePressPosition.y)
            if (p.x < 0 || p.y < 0 || p.x > field.width || p.y > field.height) {
                field.focus = false
                Qt.inputMethod.hide()
            }
        }
    }

    VeVozOrderGuideWidget {
        visible: root.ai ? root.ai.isNewVeVozUser : false
        width: root.width
        ai: root.ai
    }

    Column {
        visible: root.ai ? !root.ai.isNewVeVozUser : true
        x: root.margin
        width: parent.width - 2 * root.margin
        spacing: ScreenUtil.w(12)

        // With trial-fund profit to claim, a gradient strip tucks 12 under the card, which is drawn
        // over its upper edge; the strip's lower part holds the text and "Go Claim".
        Item {
            objectName: "aiBotSummaryBlock"
            width: parent.width
            height: trialStrip.visible ? botCard.height + trialStrip.height - ScreenUtil.w(12) : botCard.height
            AiSummaryCard {
                id: botCard
                objectName: "aiBotSummary"
                z: 1
                width: parent.width
                title: Lt.text("team_v1_text28") + " (USDQ)"
                icon: "assets/image/svg/icon_ai_vevoz.svg"
                summary: root.summary
            }
            Rectangle {
                id: trialStrip
                objectName: "aiTrialStrip"
                visible: root.summary.showTrial === true
                y: botCard.height - ScreenUtil.w(12)
                width: parent.width
                height: ScreenUtil.w(12) + ScreenUtil.w(44)
                radius: ScreenUtil.w(8)
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.22) }
                    GradientStop { position: 1; color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.04) }
                }
                Item {
                    y: ScreenUtil.w(12)
                    width: parent.width
                    height: ScreenUtil.w(44)
                    AiLabelText {
                        objectName: "aiTrialText"
                        x: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - claim.width - ScreenUtil.w(36)
                        elide: Text.ElideRight
                        wrapMode: Text.NoWrap
                        text: Lt.text("ai_trial_income")
                        size: 12
                    }
                    Rectangle {
                        id: claim
                        objectName: "aiTrialClaim"
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        width: claimText.implicitWidth + ScreenUtil.w(20)
                        height: ScreenUtil.w(24)
                        radius: height / 2
                        color: AppTheme.colors.paletteTeal
                        Text { id: claimText; anchors.centerIn: parent; textFormat: Text.PlainText; text: Lt.text("ai_trial_claim"); color: AppTheme.colors.white; font.family: AppTheme.fontFamily; font.pointSize: ScreenUtil.spFont(12) }
                        TapHandler { onTapped: if (root.ai) root.ai.openWithdrawal("coupon") }
                    }
                }
            }
        }

        AiLabelText { text: Lt.text("team_v1_text30"); size: 16; bold: true }

        AiStrategyUpgradeCard { width: parent.width; ai: root.ai; visible: root.groups.length > 0 && root.ai !== null && root.ai.showStrategyUpgradeCard && root.ai.hasUpgradeableOrder }

        Repeater {
            model: root.groups
            delegate: Column {
                id: groupEntry
                required property var modelData
                required property int index
                width: parent.width
                spacing: ScreenUtil.w(8)
                ExpandableInvestmentItem {
                    objectName: "aiGroup_" + modelData.productType
                    width: parent.width
                    // Folded or open by position, kept when new figures (or the mask) rebuild the groups.
                    isExpanded: root.collapsedGroups[groupEntry.index] !== true
                    onIsExpandedChanged: if ((root.collapsedGroups[groupEntry.index] === true) === isExpanded) {
                        const c = root.collapsedGroups.slice()
                        c[groupEntry.index] = !isExpanded
                        root.collapsedGroups = c
                    }
                    groupTitle: modelData.title
                    totalText: modelData.total
                    currencyText: modelData.currency
                    custodyCount: modelData.count
                    header: modelData.pledgeSection && root.ai && root.ai.pledgeEnabled ? pledgeSection : null
                    // Fixed-period orders are pledge order cards; the others expandable order rows.
                    Repeater {
                        model: modelData.orders
                        delegate: Loader {
                            id: orderSlot
                            required property var modelData
                            width: parent.width
                            sourceComponent: modelData.pledgeable === true ? pledgeOrder : plainOrder
                            Component {
                                id: pledgeOrder
                                Column {
                                    width: orderSlot.width
                                    spacing: ScreenUtil.w(8)
                                    VeVozPledgeOrderItem {
                                        objectName: "aiOrderRow_" + orderSlot.modelData.orderId
                                        width: parent.width
                                        isSelectMode: root.ai ? root.ai.isPledgeMode : false
                                        isSelected: root.ai ? root.ai.selectedPledgeCount >= 0 && root.ai.isPledgeSelected(orderSlot.modelData.orderId) : false
                                        isSelectable: orderSlot.modelData.selectable === true
                                        orderSummary: orderSlot.modelData.summary
                                        fallbackTitle: orderSlot.modelData.title
                                        extraRows: root.ai && root.ai.pledgeEnabled ? orderSlot.modelData.extraRows : []
                                        dimUnselectable: true
                                        greyDisabledFill: true
                                        showPaidProfit: true
                                        onSelectedChanged: function(value) { root.ai.toggleSelectPledgeOrder(orderSlot.modelData.orderId, value) }
                                        onOpenDetail: function(orderId, productId) { root.ai.openOrder(orderId, productId, true) }
                                    }
                                    Item { width: 1; height: 0 }
                                }
                            }
                            Component {
                                id: plainOrder
                                SubExpandableInvestmentItem {
                                    readonly property var order: orderSlot.modelData
                                    width: orderSlot.width
                                    nameText: order.title || ""
                                    amountText: order.amount || ""
                                    currencyText: order.currency || ""
                                    incomeCurrencyText: order.incomeCurrency || ""
                                    annualRateText: order.rate || ""
                                    profitText: order.earnings || ""
                                    iconUrl: order.icon || ""
                                    orderId: order.orderId || ""
                                    productId: order.productId || ""
                                    periodText: order.period || ""
                                    onOpened: root.ai.openOrder(orderId, productId, false)
                                }
                            }
                        }
                    }
                }
                TerminateInvestmentButton {
                    visible: modelData.endButton === true
                    width: parent.width
                    onTerminate: if (root.ai) root.ai.openEndDelegation()
                }
            }
        }

        AiRecommendedProducts { width: parent.width; ai: root.ai; visible: root.groups.length === 0; fromPool: false }
    }

    Component {
        id: pledgeSection
        Column {
            objectName: "aiPledgeSection"
            spacing: ScreenUtil.w(8)
            bottomPadding: ScreenUtil.w(8)
            VeVozPledgeModeCheckbox {
                objectName: "aiPledgeToggle"
                checked: root.ai ? root.ai.isPledgeMode : false
                label: Lt.text("ai_stake_text_016")
                onToggled: function(on) { if (root.ai) root.ai.togglePledgeMode(on === true) }
            }
            Row {
                visible: root.ai && root.ai.isPledgeMode
                spacing: ScreenUtil.w(8)
                Rectangle {
                    width: ScreenUtil.w(220)
                    height: ScreenUtil.w(36)
                    radius: ScreenUtil.w(6)
                    color: AppTheme.colors.bg3
                    TextInput {
                        objectName: "aiPledgeAmount"
                        anchors.fill: parent
                        anchors.leftMargin: ScreenUtil.w(10)
                        verticalAlignment: TextInput.AlignVCenter
                        inputMethodHints: Qt.ImhDigitsOnly
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(13)
                        text: root.ai ? root.ai.pledgeAmountText : ""
                        onTextEdited: root.ai.pledgeAmountText = text
                        EnterKey.type: Qt.EnterKeyDone
                        onEditingFinished: { focus = false; Qt.inputMethod.hide() }
                        Text {
                            visible: parent.text.length === 0
                            anchors.verticalCenter: parent.verticalCenter
                            text: Lt.text("ai_stake_text_066")
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                    }
                }
                AiDialogButton {
                    objectName: "aiPledgeConfirm"
                    width: ScreenUtil.w(80)
                    height: ScreenUtil.w(36)
                    text: Lt.text("confirm")
                    onPressed: root.ai.submitPledge()
                }
            }
            // The count in semi-bold between the two plain parts.
            Flow {
                id: selection
                objectName: "aiPledgeSelection"
                visible: root.ai && root.ai.isPledgeMode
                width: parent.width
                SelectionText { text: Lt.text("ai_stake_text_042") }
                SelectionText {
                    objectName: "aiPledgeSelectedCount"
                    text: String(root.ai ? root.ai.selectedPledgeCount : 0)
                    font.weight: Font.DemiBold
                }
                SelectionText {
                    width: Math.min(implicitWidth, selection.width)
                    text: ", " + Lt.text("ai_stake_text_009") + (root.ai ? root.ai.totalAvailablePledgeText : "0") + " USDT"
                }
            }
        }
    }
}
