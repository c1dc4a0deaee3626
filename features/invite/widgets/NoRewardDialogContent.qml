import QtQuick
import App

// The no-reward dialog's texts: what is missing and how to earn it.
Column {
    id: root
    property bool isDeposit: true
    objectName: "noRewardContent"
    width: parent ? parent.width : 280
    Item { width: 1; height: 16 }
    StyledText {
        objectName: "noRewardHeading"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Lt.text(root.isDeposit ? "no_deposit_reward" : "no_retention_reward")
        weight: "bold"
        pixelSize: 14
        color: AppTheme.colors.textPrimary
    }
    Item { width: 1; height: 12 }
    StyledText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Lt.text(root.isDeposit ? "no_deposit_reward_tip" : "no_retention_reward_tip")
        pixelSize: 12
        color: AppTheme.colors.textSecondary
    }
}
