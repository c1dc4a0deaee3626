import QtQuick
import App

// The reward totals: all rewards, how they add up, and the deposit and retention totals.
Column {
    id: root
    property var commission: ({})

    objectName: "inviteRewardInfo"
    width: parent ? parent.width : ScreenUtil.screenWidth
    padding: 16
    spacing: 6

    StyledText {
        text: Lt.text("reward_sum")
        pixelSize: 12
        color: AppTheme.colors.textSecondary
    }
    StyledText {
        objectName: "rewardSumValue"
        text: (root.commission.rewardAll || "0") + " ROZIVU"
        weight: "bold"
        pixelSize: 16
        color: AppTheme.colors.textPrimary
    }
    StyledText {
        width: root.width - 32
        wrapMode: Text.Wrap
        text: Lt.text("reward_sum_tip")
        pixelSize: 11
        color: AppTheme.colors.textTertiary
    }
    Rectangle { width: root.width - 32; height: 1; color: AppTheme.colors.dividerPrimary }
    Row {
        width: root.width - 32
        RichTextWithUnitWidget {
            objectName: "depositRewardSum"
            width: parent.width / 2
            label: Lt.text("deposit_reward_sum")
            value: root.commission.depositRewards || "0"
            showUnit: true
        }
        RichTextWithUnitWidget {
            objectName: "retentionRewardSum"
            width: parent.width / 2
            label: Lt.text("retention_reward_sum")
            value: root.commission.fundRetention || "0"
            showUnit: true
        }
    }
}
