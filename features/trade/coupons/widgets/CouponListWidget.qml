import QtQuick
import App
import App.features.trade

// One status tab: the coupons as cards, pull down to refresh, pull up for the next page, the
// empty placeholder when there are none.
Item {
    id: root
    property QtObject list
    property QtObject tab
    objectName: "couponList_" + (root.list ? root.list.statusKey : "")

    PullToRefresh {
        anchors.fill: parent
        controller: root.list ? root.list.refreshController : null
        enablePullDown: true
        enablePullUp: true
        onRefresh: root.list.refresh()
        onLoadMore: root.list.loadMore()
        ListView {
            id: view
            objectName: "couponListView_" + (root.list ? root.list.statusKey : "")
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: root.list ? root.list.rows : []
            footer: Item { width: 1; height: ScreenUtil.w(16) }
            delegate: CouponItemWidget {
                required property var modelData
                required property int index
                objectName: "couponItem_" + (root.list ? root.list.statusKey : "") + "_" + index
                x: ScreenUtil.w(16)
                width: view.width - ScreenUtil.w(32)
                coupon: modelData
                claimBusy: root.list ? root.list.claiming : false
                onClaimTapped: (i) => root.list.claim(i)
            }
        }
    }
    EmptyDataWidget {
        objectName: "couponEmpty_" + (root.list ? root.list.statusKey : "")
        anchors.centerIn: parent
        visible: root.list ? root.list.loaded && view.count === 0 : false
    }
}
