import QtQuick
import App

// The rewards earned through one invite code.
Rectangle {
    id: root
    property var record: ({})

    objectName: "inviteRecordItem"
    width: parent ? parent.width : ScreenUtil.screenWidth
    height: column.height + 24
    color: "transparent"

    Column {
        id: column
        x: 16
        y: 12
        width: parent.width - 32
        spacing: 10
        Row {
            width: parent.width
            RichTextWithUnitWidget { width: parent.width / 2; label: Lt.text("uni_invite_code"); value: root.record.inviteCode || "" }
            RichTextWithUnitWidget { width: parent.width / 2; label: Lt.text("invited_friend_count"); value: root.record.inviteNum || "0" }
        }
        Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
        RichTextWithUnitWidget { label: Lt.text("reward_sum"); value: (root.record.all || "0") + " ROZIVU" }
        Row {
            width: parent.width
            RichTextWithUnitWidget {
                width: parent.width / 2
                label: Lt.text("deposit_reward_sum")
                value: root.record.depositAmount || "0"
                showUnit: true
            }
            RichTextWithUnitWidget {
                width: parent.width / 2
                label: Lt.text("retention_reward_sum")
                value: root.record.fundRetentionAmount || "0"
                showUnit: true
            }
        }
    }
}
