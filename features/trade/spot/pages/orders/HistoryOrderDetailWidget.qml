import QtQuick
import App
import App.features.trade

// "Order Details": the order's head, then its fills, reloaded each time the page shows.
Rectangle {
    id: root
    property var routeArguments: ({})
    property HistoryOrderDetailState state: HistoryOrderDetailState {}
    readonly property var head: root.state.head

    objectName: "historyOrderDetailWidget"
    color: AppTheme.colors.bgCommonPrimary
    Component.onCompleted: {
        if (root.routeArguments && root.routeArguments.order)
            root.state.order = root.routeArguments.order
        root.state.onVisible()
    }
    onVisibleChanged: if (visible) root.state.onVisible()

    // A caption-value line in the order screens' shared row styles (regular 14, grey caption).
    component Line: FuturesDetailRows.LeftTitleRightValue {
        id: line
        property string caption
        property bool copyable: false
        title: caption
        MouseArea {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: line.valueItem.width
            height: line.height
            enabled: line.copyable
            onClicked: root.state.copyOrderId()
        }
    }

    AppNavBar {
        id: bar
        width: parent.width
        title: Lt.text("spot_order_details")
    }

    Component {
        id: headComponent
        Column {
            width: list.width
            padding: ScreenUtil.w(16)
            spacing: 0
            Item {
                width: parent.width - 2 * ScreenUtil.w(16)
                height: ScreenUtil.h(48)
                Column {
                    spacing: ScreenUtil.h(6)
                    Text {
                        objectName: "detailPair"
                        textFormat: Text.PlainText
                        text: root.head.pair || ""
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(20)
                        font.weight: Font.DemiBold
                    }
                    Row {
                        spacing: ScreenUtil.w(4)
                        SpotOrderTag { text: root.head.typeTag || ""; buy: !!root.head.isBuy }
                        SpotOrderTag { text: root.head.sideTag || ""; buy: !!root.head.isBuy }
                    }
                }
                Text {
                    objectName: "detailStatus"
                    anchors.right: parent.right
                    textFormat: Text.PlainText
                    text: root.head.status || ""
                    color: AppTheme.colors.textSecondary
                    font.pointSize: ScreenUtil.spFont(13)
                }
            }
            Column {
                width: parent.width - 2 * ScreenUtil.w(16)
                topPadding: ScreenUtil.h(4)
                spacing: ScreenUtil.h(8)
                Line { objectName: "detailOrderId"; caption: Lt.text("wallet_fiat_order_id"); value: root.head.orderId || ""; copyable: true }
                Line { objectName: "detailAvgPrice"; caption: Lt.text("spot_avg_price"); value: root.head.avgPrice || "" }
                Line { objectName: "detailTradeBase"; caption: root.head.tradeBaseLabel || Lt.text("trade_quantity"); value: root.head.tradeBase || "" }
                Line { objectName: "detailTradeQuote"; caption: root.head.tradeQuoteLabel || Lt.text("trade_amount"); value: root.head.tradeQuote || "" }
                Line { caption: Lt.text("fee_softnote"); value: root.head.fee || "" }
                Line { objectName: "detailTime"; caption: Lt.text("spot_create_order_time"); value: root.head.time || "" }
                Line { objectName: "detailEndTime"; caption: Lt.text("end_time"); value: root.head.endTime || "" }
            }
            // The divider half a pixel high, 16 below the last line.
            Item {
                width: parent.width - 2 * ScreenUtil.w(16)
                height: 16.5
                Rectangle { objectName: "detailHeadDivider"; anchors.bottom: parent.bottom; width: parent.width; height: 0.5; color: AppTheme.colors.dividerColor }
            }
        }
    }

    SpotTraderListShimmerWidget {
        anchors.top: bar.bottom
        visible: root.state.isLoading
        width: parent.width
    }

    PullToRefresh {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !root.state.isLoading
        enablePullUp: true
        controller: root.state.refreshController
        ListView {
            id: list
            objectName: "detailDealList"
            anchors.fill: parent
            model: root.state.model
            currentIndex: -1
            highlightFollowsCurrentItem: false
            header: headComponent
            delegate: HistoryDealItem {
                required property var item
                objectName: "detailDealRow"
                x: ScreenUtil.w(16)
                width: list.width - 2 * ScreenUtil.w(16)
                row: item
            }
        }
    }
}
