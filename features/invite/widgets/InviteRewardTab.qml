import QtQuick
import App

// Reward Details: the pending count and the latest rewards, or the empty state.
Column {
    id: root
    property var commission: ({})
    property int notReceivedCount: 0
    property var rewards: []
    property bool claimBusy: false
    signal openRewards()
    signal claim(int index)

    objectName: "inviteRewardTab"
    width: parent ? parent.width : ScreenUtil.screenWidth
    // Each reward card brings its own 12 below.
    spacing: 0

    EmptyInviteWidget {
        visible: root.rewards.length === 0
        topGap: 44
        pictureSize: 60
    }
    InviteTabHeaderBar {
        visible: root.rewards.length > 0
        label: Lt.text("unclaimed_sum")
        count: String(root.notReceivedCount)
        linkText: Lt.text("view_more_reward")
        onLinkTapped: root.openRewards()
    }
    Item { visible: root.rewards.length > 0; width: 1; height: 12 }
    Repeater {
        model: root.rewards
        InviteRewardItemWidget {
            required property var modelData
            required property int index
            width: root.width
            reward: modelData
            rowIndex: index
            claimBusy: root.claimBusy
            onClaim: root.claim(index)
        }
    }
}
