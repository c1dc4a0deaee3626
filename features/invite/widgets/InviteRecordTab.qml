import QtQuick
import App

// Invitation History: the invite count, the reward totals and one card per invite code.
Column {
    id: root
    property var commission: ({})
    property var records: []
    signal openRewards()

    objectName: "inviteRecordTab"
    width: parent ? parent.width : ScreenUtil.screenWidth
    spacing: 12

    InviteTabHeaderBar {
        label: Lt.text("invite_sum")
        count: root.commission.inviteesNum || "0"
        linkText: Lt.text("reward_detail")
        onLinkTapped: root.openRewards()
    }
    Rectangle {
        width: parent.width
        height: info.height
        radius: 8
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.borderDefault
        InviteRewardInfoWidget { id: info; width: parent.width; commission: root.commission }
    }
    Repeater {
        model: root.records
        InviteRecordItemWidget {
            required property var modelData
            width: root.width
            record: modelData
        }
    }
}
