import QtQuick
import App
import App.features.trade

// "Order Details" of a TP/SL order: what it was set to do and what happened when it fired.
Rectangle {
    id: root
    objectName: "futuresHistoryStopPLDetail"
    property int coinType: 2
    /// The history list's welfare-account flag, sent with the fills request.
    property bool welfareAccount: false
    property var orderModel: ({})
    property string entrustTabType: "stopPL"
    property FuturesHistoryDetailState detailState: FuturesHistoryDetailState {
        id: detailData
        coinType: root.coinType
        welfareAccount: root.welfareAccount
        entrustKind: "stopPL"
        order: root.orderModel
    }
    readonly property var detail: detailData.detail
    color: AppTheme.colors.bgCommonPrimary
    Component.onCompleted: detailData.start()

    AppNavBar {
        id: bar
        width: parent.width
        color: "transparent"
        title: Lt.text("spot_order_details")
    }
    PullToRefresh {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        controller: detailData.refresher
        enablePullUp: detailData.hasNextPage
        ListView {
            id: list
            objectName: "detailList"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: 0
            header: Column {
                width: list.width
                spacing: 12
                FuturesHistoryDetailHeader { width: parent.width; detail: root.detail }
                FuturesHistoryLines { x: 16; width: parent.width - 32; lines: root.detail.tpsl || []; namePrefix: "detailTpSl" }
                Rectangle { x: 16; width: parent.width - 32; height: 1; color: AppTheme.colors.dividerColor }
                FuturesHistoryLines { x: 16; width: parent.width - 32; lines: root.detail.exec || []; namePrefix: "detailExec" }
            }
            footer: Item { width: 1; height: 24 + ScreenUtil.bottomSafeInset }
        }
    }
}
