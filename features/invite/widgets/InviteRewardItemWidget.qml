import QtQuick
import App

// One reward: its kind and claim badge, the friend, the code and date, the amount, the equity and
// the ratio. The badge calls `claim`; the caller decides what a claimed reward's tap does.
Item {
    id: root
    property var reward: ({})
    property real sideMargin: 0
    property int rowIndex: -1
    signal claim()
    /// A claim is on its way: the badge takes no tap.
    property bool claimBusy: false

    objectName: "inviteRewardItem_" + rowIndex
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: card.height + 12

    component Line: Item {
        property string label
        property string value
        width: parent.width
        height: Math.max(l.height, v.height)
        StyledText { id: l; text: parent.label; pixelSize: 12; color: AppTheme.colors.textSecondary }
        StyledText {
            id: v
            anchors.right: parent.right
            text: parent.value
            weight: "medium"
            pixelSize: 12
            color: AppTheme.colors.textPrimary
        }
    }

    Rectangle {
        id: card
        x: root.sideMargin
        width: root.width - 2 * root.sideMargin
        height: column.height + 24
        radius: 8
        color: AppTheme.colors.bgCommonSecondary
        Column {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Item {
                width: parent.width
                height: 24
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    ThemedImage {
                        width: 20
                        height: 20
                        source: root.reward.isDeposit ? "assets/images/invite/icon_invite_deposit.svg"
                                                      : "assets/images/invite/icon_invite_retention.svg"
                    }
                    StyledText {
                        objectName: "rewardKind"
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text(root.reward.isDeposit ? "deposit_reward" : "fund_retention_reward")
                        weight: "medium"
                        pixelSize: 14
                        color: AppTheme.colors.textPrimary
                    }
                }
                Rectangle {
                    objectName: "rewardClaimBadge"
                    anchors.right: parent.right
                    width: badge.implicitWidth + 20
                    height: 24
                    radius: 12
                    color: root.reward.claimed ? AppTheme.colors.bgButtonGray : AppTheme.colors.btnPrimary
                    opacity: root.reward.claimed || root.claimBusy ? 0.6 : 1
                    StyledText {
                        id: badge
                        objectName: "rewardClaimText"
                        anchors.centerIn: parent
                        text: Lt.text(root.reward.claimed ? "claimed" : "claim")
                        weight: "medium"
                        pixelSize: 12
                        color: root.reward.claimed ? AppTheme.colors.textSecondary : AppTheme.colors.textOnBtn
                    }
                    CustomInkWell {
                        anchors.fill: parent
                        enabled: !root.claimBusy
                        onTap: root.claim()
                    }
                }
            }
            StyledText {
                text: root.reward.uidText || ""
                pixelSize: 12
                color: AppTheme.colors.textSecondary
            }
            Line { label: root.reward.codeText || ""; value: root.reward.date || "" }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
            Line { objectName: "rewardAmount"; label: Lt.text("reward_title"); value: root.reward.amountText || "" }
            Line {
                label: Lt.text(root.reward.isDeposit ? "deposit_reward_con" : "retention_reward_con")
                value: root.reward.equityText || ""
            }
            Line {
                label: Lt.text(root.reward.isDeposit ? "invite_reward_rate" : "annualized_rate_of_return")
                value: root.reward.ratioText || ""
            }
        }
    }
}
