import QtQuick
import App

// Commission Overview: the friend counts, the two commission totals and the two reward totals.
Column {
    id: root
    property var commission: ({})

    objectName: "inviteInformationTab"
    width: parent ? parent.width : ScreenUtil.screenWidth
    spacing: 0

    // Rounded at the top only: the fill runs on past the clipped bottom edge.
    Item {
        objectName: "inviteCountsBar"
        width: parent.width
        height: 86
        clip: true
        Rectangle {
            width: parent.width
            height: parent.height + radius
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: AppTheme.colors.paletteTealA40 }
                GradientStop { position: 1; color: AppTheme.colors.paletteTealA10 }
            }
        }
        Row {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 32
            Column {
                spacing: 4
                StyledText { text: Lt.text("invited_friend_count"); pixelSize: 12; color: AppTheme.colors.textSecondary }
                StyledText {
                    objectName: "inviteesNum"
                    text: root.commission.inviteesNum || "0"
                    weight: "bold"
                    pixelSize: 16
                    color: AppTheme.colors.textPrimary
                }
            }
            Column {
                spacing: 4
                StyledText { text: Lt.text("trade_friend_count"); pixelSize: 12; color: AppTheme.colors.textSecondary }
                StyledText {
                    objectName: "tradeUserNum"
                    text: root.commission.tradeUserNum || "0"
                    weight: "bold"
                    pixelSize: 16
                    color: AppTheme.colors.textPrimary
                }
            }
        }
        ThemedImage {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 60
            height: 50
            source: "assets/images/invite/icon_invite_info.svg"
        }
    }
    Item { width: 1; height: 12 }
    Rectangle {
        width: parent.width
        height: totals.height + 32
        radius: 8
        color: "transparent"
        border.width: 0.5
        border.color: AppTheme.colors.borderDefault
        Column {
            id: totals
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 20
            Item {
                width: parent.width
                height: Math.max(commissionColumn.height, 108)
                Column {
                    id: commissionColumn
                    spacing: 20
                    TextWithTipsWidget {
                        objectName: "myCommission"
                        text: Lt.text("my_commission")
                        tipsTitle: Lt.text("my_commission")
                        tips: Lt.text("commission_tip")
                        tipsText: (root.commission.rebateAmount || "0") + " USDT"
                    }
                    TextWithTipsWidget {
                        objectName: "myCashback"
                        text: Lt.text("cashback_from_friends")
                        tipsTitle: Lt.text("cashback_from_friends")
                        tips: Lt.text("cashback_tip")
                        tipsText: (root.commission.rebateBackAmount || "0") + " USDT"
                    }
                }
                ThemedImage {
                    anchors.right: parent.right
                    width: 108
                    height: 108
                    source: "assets/images/invite/icon_invite_info_coin.png"
                }
            }
            Rectangle { width: parent.width; height: 0.5; color: AppTheme.colors.dividerPrimary }
            Row {
                width: parent.width
                RichTextWithUnitWidget {
                    width: parent.width / 2
                    label: Lt.text("deposit_reward")
                    value: root.commission.depositRewards || "0"
                    showUnit: true
                }
                RichTextWithUnitWidget {
                    width: parent.width / 2
                    label: Lt.text("fund_retention_reward")
                    value: root.commission.fundRetention || "0"
                    showUnit: true
                }
            }
        }
    }
}
