import QtQuick
import App

// One coupon of "My Rewards and Coupons": the ticket, the "Use" / "Used" button below it, and the
// "Expiring Soon" badge over the top-left corner.
Item {
    id: root
    objectName: "ecCouponCard"
    property var coupon: ({})
    property bool expiringSoon: false
    property bool canUse: false
    property bool usedTab: false
    signal use()

    width: parent ? parent.width : 300
    height: card.height

    Rectangle {
        id: card
        width: parent.width
        height: column.height + 20
        radius: 8
        color: AppTheme.colors.bgCommonSecondary
        Column {
            id: column
            x: 10
            y: 10
            width: parent.width - 20
            spacing: 10
            EventContractCouponTicketStrip {
                width: parent.width
                leftTitle: root.coupon.typeLabel || ""
                rightTitle: Lt.text("event_contract_reward_win_dialog_coupon_title")
                usageLine: root.coupon.usageLine || ""
                productLine: Lt.text("event_contract_reward_win_dialog_detail_product")
                validityLine: root.coupon.validityLine || ""
            }
            Item {
                id: button
                objectName: "ecCouponUse"
                readonly property bool enabledState: !root.usedTab && root.canUse
                enabled: enabledState
                width: parent.width
                height: 36
                // Disabled: the fill at 35 %, the label at 60 %.
                Rectangle {
                    anchors.fill: parent
                    radius: 18
                    color: AppTheme.colors.btnPrimary
                    opacity: button.enabledState ? 1 : 0.35
                }
                Text {
                    objectName: "ecCouponUseLabel"
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    text: root.usedTab ? Lt.text("event_contract_coupon_tab_used") : Lt.text("event_contract_coupon_go_use")
                    color: AppTheme.colors.textOnBtn
                    opacity: button.enabledState ? 1 : 0.6
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: button.enabledState
                    onClicked: root.use()
                }
            }
        }
    }

    // Over the card's top-left corner, not clipped by it; only the bottom-right corner is rounded.
    Item {
        objectName: "ecCouponExpiringSoon"
        visible: root.expiringSoon
        width: badgeText.implicitWidth + 12
        height: 18
        Rectangle { anchors.fill: parent; radius: 6; color: AppTheme.colors.negative }
        Rectangle { width: parent.width; height: parent.height / 2; color: AppTheme.colors.negative }
        Rectangle { width: parent.width / 2; height: parent.height; color: AppTheme.colors.negative }
        Text {
            id: badgeText
            anchors.centerIn: parent
            text: Lt.text("event_contract_coupon_expiring_soon")
            color: AppTheme.colors.white
            font.pointSize: ScreenUtil.spFont(10)
        }
    }
}
