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

    bottomPadding: ScreenUtil.w(24)
    topPadding: ScreenUtil.w(12)
    spacing: ScreenUtil.w(12)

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

        AiSummaryCard {
            objectName: "aiBotSummary"
            width: parent.width
            title: Lt.text("team_v1_text28") + " (USDQ)"
            icon: "assets/image/svg/icon_ai_vevoz.svg"
            summary: root.summary
        }

        Rectangle {
            objectName: "aiTrialStrip"
            visible: root.summary.showTrial === true
            width: parent.width
            height: visible ? ScreenUtil.w(40) : 0
            radius: ScreenUtil.w(8)
            color: AppTheme.colors.bg3
            AiLabelText {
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
                Text { id: claimText; anchors.centerIn: parent; text: Lt.text("ai_trial_claim"); color: AppTheme.colors.textOnBtn; font.pointSize: ScreenUtil.spFont(12) }
                TapHandler { onTapped: if (root.ai) root.ai.openWithdrawal("coupon") }
            }
        }

        AiLabelText { text: Lt.text("team_v1_text30"); size: 16; bold: true }

        AiStrategyUpgradeCard { width: parent.width; ai: root.ai; visible: root.groups.length > 0 && root.ai !== null && root.ai.showStrategyUpgradeCard && root.ai.hasUpgradeableOrder }

        Repeater {
            model: root.groups
            delegate: Column {
                required property var modelData
                width: parent.width
                spacing: ScreenUtil.w(8)
                ExpandableInvestmentItem {
                    width: parent.width
                    group: modelData
                    header: modelData.pledgeSection && root.ai && root.ai.pledgeEnabled ? pledgeSection : null
                    Repeater {
                        model: modelData.orders
                        delegate: SubExpandableInvestmentItem {
                            required property var modelData
                            width: parent.width
                            order: modelData
                            pledgeMode: root.ai ? root.ai.isPledgeMode : false
                            selected: root.ai ? root.ai.selectedPledgeCount >= 0 && root.ai.isPledgeSelected(modelData.orderId) : false
                            onToggled: function(selected) { root.ai.toggleSelectPledgeOrder(modelData.orderId, selected) }
                            onOpened: root.ai.openOrder(modelData.orderId, modelData.productId, modelData.pledgeable === true)
                        }
                    }
                }
                TerminateInvestmentButton {
                    visible: modelData.endButton === true
                    width: parent.width
                    onPressed: if (root.ai) root.ai.openEndDelegation()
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
            Row {
                objectName: "aiPledgeToggle"
                spacing: ScreenUtil.w(6)
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    radius: 3
                    border.width: 1
                    border.color: AppTheme.colors.paletteTeal
                    color: root.ai && root.ai.isPledgeMode ? AppTheme.colors.paletteTeal : "transparent"
                }
                AiLabelText { text: Lt.text("ai_stake_text_016"); size: 13 }
                TapHandler { onTapped: root.ai.togglePledgeMode(!root.ai.isPledgeMode) }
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
            AiLabelText {
                visible: root.ai && root.ai.isPledgeMode
                width: parent.width
                size: 12
                look: "secondary"
                text: Lt.text("ai_stake_text_042") + (root.ai ? root.ai.selectedPledgeCount : 0) + ", " + Lt.text("ai_stake_text_009")
                      + (root.ai ? root.ai.totalAvailablePledgeText : "0") + " USDT"
            }
        }
    }
}
