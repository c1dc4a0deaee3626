import QtQuick
import App
import App.features.ai

// The profit pool sub-page: the pool's balance with its returns, the compounding note with the
// withdrawal link, then the order groups without pledging (fixed-period orders masked like all).
Column {
    id: root
    property var ai: null
    readonly property real margin: ScreenUtil.w(16)
    readonly property var groups: root.ai ? root.ai.poolGroups : []
    property var collapsedGroups: []

    bottomPadding: ScreenUtil.w(24)
    topPadding: ScreenUtil.w(12)

    Column {
        x: root.margin
        width: parent.width - 2 * root.margin
        spacing: ScreenUtil.w(12)

        // The strip tucks 12 under the card, which is drawn over its upper edge.
        Item {
            width: parent.width
            height: poolCard.height + poolStrip.height - ScreenUtil.w(12)
            AiSummaryCard {
                id: poolCard
                objectName: "aiPoolSummary"
                z: 1
                width: parent.width
                title: Lt.text("profit_pool_assets") + " (USDQ)"
                icon: "assets/image/svg/icon_ai_assets.svg"
                summary: root.ai ? root.ai.poolSummary : ({})
            }
            Rectangle {
                id: poolStrip
                objectName: "aiPoolStrip"
                y: poolCard.height - ScreenUtil.w(12)
                width: parent.width
                height: strip.implicitHeight + ScreenUtil.w(32)
                radius: ScreenUtil.w(8)
                color: Qt.rgba(AppTheme.colors.brand.r, AppTheme.colors.brand.g, AppTheme.colors.brand.b, 0.1)
                Row {
                    id: strip
                    x: ScreenUtil.w(12)
                    y: ScreenUtil.w(22)
                    width: parent.width - ScreenUtil.w(24)
                    spacing: ScreenUtil.w(8)
                    ThemedImage { objectName: "aiPoolStripIcon"; anchors.verticalCenter: parent.verticalCenter; width: 16; height: 16; source: "assets/image/svg/icon_ai_profit.svg" }
                    AiLabelText { width: parent.width - link.width - 16 - ScreenUtil.w(16); text: Lt.text("team_v1_text17"); size: 12 }
                    Row {
                        id: link
                        objectName: "aiPoolWithdraw"
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        AiLabelText { text: Lt.text("my_team_text_68"); look: "accent"; size: 12; wrapMode: Text.NoWrap }
                        ExImage { objectName: "aiPoolWithdrawArrow"; width: ScreenUtil.w(14); height: ScreenUtil.w(14); name: "ic_new_arrow"; anchors.verticalCenter: parent.verticalCenter }
                        TapHandler { onTapped: if (root.ai) root.ai.openWithdrawal("other") }
                    }
                }
            }
        }

        AiLabelText { text: Lt.text("team_v1_text30"); size: 16; bold: true }

        AiStrategyUpgradeCard {
            objectName: "aiPoolUpgradeCard"
            width: parent.width
            ai: root.ai
            visible: root.groups.length > 0 && root.ai !== null && root.ai.showStrategyUpgradeCard && root.ai.hasUpgradeableOrder
        }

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
                    Repeater {
                        model: modelData.orders
                        delegate: SubExpandableInvestmentItem {
                            required property var modelData
                            objectName: "aiPoolOrderRow_" + (modelData.orderId || "")
                            width: parent.width
                            nameText: modelData.title || ""
                            amountText: modelData.amount || ""
                            currencyText: modelData.currency || ""
                            incomeCurrencyText: modelData.incomeCurrency || ""
                            annualRateText: modelData.rate || ""
                            profitText: modelData.earnings || ""
                            iconUrl: modelData.icon || ""
                            orderId: modelData.orderId || ""
                            productId: modelData.productId || ""
                            periodText: modelData.period || ""
                            onOpened: root.ai.openOrder(orderId, productId)
                        }
                    }
                }
                TerminateInvestmentButton {
                    objectName: "aiPoolEndDelegation"
                    visible: modelData.endButton === true
                    width: parent.width
                    onTerminate: if (root.ai) root.ai.openEndDelegation()
                }
            }
        }

        AiRecommendedProducts { width: parent.width; ai: root.ai; visible: root.groups.length === 0; fromPool: true }
    }
}
