import QtQuick
import App
import App.features.trade

// An unclaimed coupon: the same stub, with its expiry and the Claim button on the body.
ItemCouponCard1 {
    id: root
    property int index: 0
    /// A claim of this list, or the reload after one of unknown outcome, is on its way.
    property bool claimBusy: false
    signal claimTapped(int index)

    body: claimBody

    Component {
        id: claimBody
        Item {
            Column {
                id: claimColumn
                x: ScreenUtil.w(18)
                y: ScreenUtil.w(16)
                width: parent.width - ScreenUtil.w(36)
                height: parent.height - ScreenUtil.w(32)
                // The two flexible gaps share what the title, the expiry and the button leave.
                readonly property real gap: Math.max(0, (height - claimTitle.height - claimExpiry.height - claimButton.height) / 2)
                StyledText { id: claimTitle; width: parent.width - ScreenUtil.w(40); text: root.coupon.title || ""; weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary; elide: Text.ElideRight }
                Item { width: 1; height: claimColumn.gap }
                StyledText { id: claimExpiry; objectName: "couponClaimExpiry"; width: parent.width; text: root.coupon.expireLine || ""; pixelSize: ScreenUtil.sp(10); color: AppTheme.colors.textSecondary; elide: Text.ElideRight }
                Item { width: 1; height: claimColumn.gap }
                CustomInkWell {
                    id: claimButton
                    objectName: "couponClaim_" + root.index
                    width: ScreenUtil.w(100)
                    height: ScreenUtil.w(32)
                    enabled: !root.claimBusy
                    onTap: root.claimTapped(root.index)
                    Rectangle {
                        anchors.fill: parent
                        opacity: root.claimBusy ? 0.5 : 1
                        radius: ScreenUtil.w(6)
                        color: AppTheme.colors.navigationTabSelectedColor
                        StyledText { anchors.centerIn: parent; text: Lt.text("claim"); weight: "medium"; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.snackBarBg }
                    }
                }
            }
            ItemCouponCard1.Tag { visible: root.coupon.kind === "COUPON" }
        }
    }
}
