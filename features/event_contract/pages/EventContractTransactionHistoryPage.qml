import QtQuick
import App

// "/trade/event-contract/transaction-history": the overall result, five statistics, and every
// settled position twenty a page (pull down reloads all, pull up loads the next page).
BasePage {
    id: page
    property string routeName
    objectName: "eventContractTransactionHistoryPage"
    controllerType: "EventContractTransactionHistoryController"
    createController: true
    deleteOnClose: true
    readonly property QtObject ctl: page.safeController
    readonly property var texts: page.ctl ? page.ctl.summaryTexts : ({})
    readonly property int rowCount: page.ctl ? page.ctl.rows.count : 0
    readonly property bool initialLoading: page.ctl ? page.ctl.initialLoading : true

    appBar: Component {
        CommonAppBar {
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("event_contract_transaction_history_title")
            backCallback: function() { Router.back() }
        }
    }

    PullToRefresh {
        id: refresher
        anchors.fill: parent
        controller: page.ctl ? page.ctl.refreshController : null
        enablePullUp: page.ctl ? page.ctl.hasMore && page.rowCount > 0 : false
        onRefresh: page.ctl.pullDown()
        onLoadMore: page.ctl.pullUp()
        ListView {
            id: list
            objectName: "ecTxHistoryList"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: page.initialLoading ? null : (page.ctl ? page.ctl.rows : null)
            header: Column {
                width: list.width
                Item {
                    width: parent.width
                    height: ScreenUtil.h(56)
                    Text {
                        x: ScreenUtil.w(16)
                        anchors.verticalCenter: parent.verticalCenter
                        text: Lt.text("event_contract_total_pnl")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(14)
                        font.weight: Font.Bold
                    }
                    TokenText {
                        objectName: "ecTxTotalPnl"
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenUtil.w(16)
                        anchors.verticalCenter: parent.verticalCenter
                        token: page.texts.pnlSign < 0 ? "bold18red3" : page.texts.pnlSign > 0 ? "bold18brand" : "bold18textPrimary"
                        text: page.texts.totalPnl || ""
                    }
                }
                Repeater {
                    model: [["event_contract_stat_contract_count", "totalOrders"],
                            ["copytrade_chance_of_winning", "winRate"],
                            ["event_contract_stat_contract_amount", "contractAmount"],
                            ["ai_text_total_earnings", "totalProfit"],
                            ["event_total_loss", "totalLoss"]]
                    delegate: Item {
                        required property var modelData
                        required property int index
                        width: list.width
                        height: ScreenUtil.h(28)
                        Text {
                            x: ScreenUtil.w(16)
                            width: parent.width - ScreenUtil.w(32) - value.implicitWidth - 8
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: Lt.text(modelData[0])
                            elide: Text.ElideRight
                            color: AppTheme.colors.textSecondary
                            font.pointSize: ScreenUtil.spFont(12)
                        }
                        Text {
                            id: value
                            objectName: "ecTxStat" + index
                            anchors.right: parent.right
                            anchors.rightMargin: ScreenUtil.w(16)
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.PlainText
                            text: page.texts[modelData[1]] || ""
                            color: AppTheme.colors.textPrimary
                            font.pointSize: ScreenUtil.spFont(12)
                            font.weight: Font.Medium
                        }
                    }
                }
                Item { width: 1; height: ScreenUtil.h(12) }
                Rectangle {
                    width: parent.width
                    height: 0.5
                    color: AppTheme.colors.borderDefault
                }
                Text {
                    objectName: "ecTxClosedHeading"
                    x: ScreenUtil.w(16)
                    topPadding: ScreenUtil.h(14)
                    bottomPadding: ScreenUtil.h(8)
                    text: Lt.text("event_contract_section_closed")
                    color: AppTheme.colors.textPrimary
                    font.pointSize: ScreenUtil.spFont(16)
                    font.weight: Font.Bold
                }
                EmptyDataWidget {
                    objectName: "ecTxEmpty"
                    visible: !page.initialLoading && page.rowCount === 0 && !(page.ctl && page.ctl.loadingMore)
                    height: visible ? implicitHeight : 0
                    topSpace: ScreenUtil.h(40)
                }
            }
            delegate: EventContractClosedPositionCell {
                width: list.width
                dividerHeight: 0.5
                dividerTone: AppTheme.colors.borderDefault
            }
            footer: Item {
                width: list.width
                height: footerText.visible ? footerText.height + ScreenUtil.bottomSafeInset : ScreenUtil.bottomSafeInset
                Text {
                    id: footerText
                    objectName: "ecTxNoMore"
                    visible: page.ctl !== null && !page.initialLoading && (page.rowCount > 0 || page.ctl.loadingMore)
                             && !page.ctl.hasMore
                    width: parent.width
                    topPadding: ScreenUtil.h(16)
                    bottomPadding: ScreenUtil.h(16)
                    horizontalAlignment: Text.AlignHCenter
                    text: Lt.text("event_contract_no_more_data")
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(12)
                }
            }
        }
    }

    Rectangle {
        objectName: "ecTxLoading"
        visible: page.initialLoading
        anchors.fill: parent
        color: AppTheme.colors.bgCommonPrimary
        LoadingIndicatorWidget {
            anchors.centerIn: parent
            size: ScreenUtil.w(48)
            running: parent.visible
        }
    }
}
