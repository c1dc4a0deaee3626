import QtQuick
import App

// "/home/inviteRewardDetailPage": the reward totals, the pending count with the filter, and every
// reward with its claim badge; pull down reloads, pull up brings the next page.
BasePage {
    id: page
    property string routeName
    property var routeArguments
    objectName: "rewardDetailPage"
    controllerType: "RewardDetailPageController"
    backgroundColor: AppTheme.colors.bgCommonPrimary
    readonly property QtObject ctl: page.safeController

    InviteToolbarImage {
        z: -1
        width: parent.width
        fade: page.ctl ? page.ctl.scrollOpacity : 0
        source: "assets/images/asset_toolbar_image.png"
    }

    PullToRefresh {
        id: refresher
        objectName: "rewardRefresher"
        anchors.fill: parent
        anchors.topMargin: ScreenUtil.statusBarHeight + ScreenUtil.w(40)
        controller: page.ctl ? page.ctl.refreshController : null
        enablePullDown: true
        enablePullUp: true
        onRefresh: page.ctl.onRefresh()
        onLoadMore: page.ctl.onLoad()

        ListView {
            id: list
            objectName: "rewardList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: page.ctl ? page.ctl.rewards : []
            onContentYChanged: if (page.ctl) page.ctl.onScrolled(contentY - originY, ScreenUtil.w(120))
            headerPositioning: ListView.InlineHeader
            header: Column {
                readonly property real pendingOffset: pendingSlot.y
                width: list.width
                Rectangle {
                    x: 16
                    width: parent.width - 32
                    height: info.height
                    radius: 8
                    color: AppTheme.colors.bgCommonSecondary
                    InviteRewardInfoWidget { id: info; width: parent.width; commission: page.ctl ? page.ctl.commission : ({}) }
                }
                Item { width: 1; height: 12 }
                // The pending row is drawn pinned over the list (below); this keeps its place.
                Item { id: pendingSlot; width: 1; height: ScreenUtil.h(48) }
                EmptyInviteWidget {
                    visible: page.ctl !== null && page.ctl.rewardCount === 0
                    height: visible ? implicitHeight : 0
                    topGap: 50
                    pictureSize: 100
                }
            }
            // Every row is as tall as the first.
            property real rowExtent: 0
            delegate: InviteRewardItemWidget {
                required property var modelData
                required property int index
                width: list.width
                height: index === 0 || list.rowExtent <= 0 ? implicitHeight : list.rowExtent
                onImplicitHeightChanged: if (index === 0) list.rowExtent = implicitHeight
                Component.onCompleted: if (index === 0) list.rowExtent = implicitHeight
                sideMargin: 16
                rowIndex: index
                reward: modelData
                claimBusy: !!page.ctl && page.ctl.claiming
                onClaim: page.ctl.claim(index)
            }
        }

        // Pinned at the top once the totals card has scrolled away; its top corners are rounded.
        Rectangle {
            objectName: "pendingHeader"
            width: list.width
            height: ScreenUtil.h(48)
            radius: 8
            y: list.headerItem ? Math.max(0, list.headerItem.y + list.headerItem.pendingOffset - list.contentY) : 0
            color: AppTheme.colors.bgCommonPrimary
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                StyledText { text: Lt.text("unclaimed_sum"); pixelSize: 14; color: AppTheme.colors.textSecondary }
                StyledText {
                    objectName: "pendingCount"
                    text: String(page.ctl ? page.ctl.notReceivedCount : 0)
                    weight: "bold"
                    pixelSize: 14
                    color: AppTheme.colors.textPrimary
                }
            }
            CustomInkWell {
                objectName: "rewardFilter"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 32
                height: 32
                onTap: page.ctl.toFilter()
                ThemedImage { anchors.centerIn: parent; width: 14; height: 14; source: "assets/images/invite/icon_filter.svg" }
            }
        }
    }

    CommonAppBar {
        objectName: "rewardDetailAppBar"
        width: parent.width
        title: Lt.text("reward_detail")
        backCallback: function() { Router.back() }
    }
}
