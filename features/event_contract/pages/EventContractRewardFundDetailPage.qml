import QtQuick
import App
import App.features.account

// "/trade/event-contract/reward-fund-detail": the community reward fund's winners, newest first,
// fifty a page by publish time, with pull-down refresh and pull-up loading.
BasePage {
    id: page
    property string routeName
    objectName: "eventContractRewardFundDetailPage"
    controllerType: "EventContractRewardFundDetailController"
    createController: true
    deleteOnClose: true
    readonly property QtObject ctl: page.safeController
    readonly property var rows: page.ctl ? page.ctl.items : []

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("event_contract_reward_fund_detail_title")
            backCallback: function() { Router.back() }
        }
    }

    EmptyNoLoginWidget {
        visible: page.ctl ? !page.ctl.signedIn : false
        anchors.centerIn: parent
    }

    PullToRefresh {
        id: refresher
        anchors.fill: parent
        visible: page.ctl ? page.ctl.signedIn : false
        controller: page.ctl ? page.ctl.refreshController : null
        enablePullUp: page.ctl ? page.ctl.hasMore && page.rows.length > 0 : false
        onRefresh: page.ctl.refresh()
        onLoadMore: page.ctl.loadMore()
        ListView {
            id: list
            objectName: "ecFundDetailList"
            anchors.fill: parent
            clip: true
            model: page.rows
            boundsBehavior: Flickable.DragOverBounds
            header: Item {
                width: list.width
                height: list.count === 0 && page.ctl && !page.ctl.loading ? list.height : 0
                Text {
                    objectName: page.ctl && page.ctl.error.length > 0 ? "ecFundDetailError" : "ecFundDetailEmpty"
                    visible: parent.height > 0
                    anchors.centerIn: parent
                    width: parent.width - ScreenUtil.w(32)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: page.ctl && page.ctl.error.length > 0 ? page.ctl.error : Lt.text("no_data")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(14)
                }
            }
            delegate: Item {
                required property var modelData
                required property int index
                objectName: "ecFundDetailRow" + index
                width: list.width
                height: rowColumn.height + ScreenUtil.h(24)
                Rectangle {
                    visible: index > 0
                    x: ScreenUtil.w(16)
                    width: parent.width - ScreenUtil.w(32)
                    height: 0.5
                    color: AppTheme.colors.dividerColor
                }
                Column {
                    id: rowColumn
                    x: ScreenUtil.w(16)
                    y: ScreenUtil.h(12)
                    width: parent.width - ScreenUtil.w(32)
                    spacing: ScreenUtil.h(4)
                    Text {
                        objectName: "ecFundDetailName" + index
                        width: parent.width
                        textFormat: Text.PlainText
                        text: modelData.name
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(16)
                        font.weight: Font.DemiBold
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "ecFundDetailBody" + index
                        width: parent.width
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        lineHeightMode: Text.FixedHeight
                        lineHeight: 1.35 * ScreenUtil.fontPixels(font)
                        font.pointSize: ScreenUtil.spFont(14)
                        color: AppTheme.colors.textSecondary
                        // The reward follows the lead directly, without a blank.
                        text: SafeMarkup.styled(esc(modelData.lead) + "<font color='"
                              + (modelData.highlight ? AppTheme.colors.themeNormal : AppTheme.colors.textTertiary) + "'>"
                              + esc(modelData.reward) + "</font>")
                        function esc(s) {
                            return String(s || "").replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                        }
                    }
                }
            }
            footer: Item { width: list.width; height: ScreenUtil.bottomSafeInset }
        }
    }

    Rectangle {
        objectName: "ecFundDetailLoading"
        visible: page.ctl ? page.ctl.loading && page.ctl.signedIn : true
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
        LoadingIndicatorWidget {
            anchors.centerIn: parent
            running: parent.visible
        }
    }
}
