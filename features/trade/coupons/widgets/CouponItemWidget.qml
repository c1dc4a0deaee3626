import QtQuick
import App
import App.features.trade

// One coupon of a list: the claim card for unclaimed coupons, the usage card for the others.
Item {
    id: root
    property var coupon: ({})
    property int index: 0
    signal claimTapped(int index)
    /// A claim of this list, or the reload after one of unknown outcome, is on its way.
    property bool claimBusy: false

    width: parent ? parent.width : 343
    height: ScreenUtil.w(16) + card.height

    Loader {
        id: card
        y: ScreenUtil.w(16)
        width: root.width
        sourceComponent: root.coupon.claimable ? claimCard : usageCard
    }
    Component {
        id: usageCard
        ItemCouponCard1 { width: root.width; coupon: root.coupon }
    }
    Component {
        id: claimCard
        ItemCouponCard2 {
            width: root.width
            coupon: root.coupon
            index: root.index
            claimBusy: root.claimBusy
            onClaimTapped: (i) => root.claimTapped(i)
        }
    }

    Rectangle {
        objectName: "couponVeil"
        y: card.y - 1
        width: root.width
        height: card.height + 2
        radius: ScreenUtil.w(10)
        color: root.coupon.dimmed ? Qt.rgba(AppTheme.colors.bgCommonPrimary.r, AppTheme.colors.bgCommonPrimary.g, AppTheme.colors.bgCommonPrimary.b, 0.5) : "transparent"
    }
}
