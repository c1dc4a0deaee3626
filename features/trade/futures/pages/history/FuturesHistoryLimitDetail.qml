import QtQuick
import App
import App.features.trade

// "Order Details" of a finished limit, market or liquidation order: its figures, fees and fills.
Rectangle {
    id: root
    objectName: "futuresHistoryLimitDetail"
    property int coinType: 2
    /// The history list's welfare-account flag, sent with the fills request.
    property bool welfareAccount: false
    property var orderModel: ({})
    /// "limit" or "liqEntrust".
    property string entrustTabType: "limit"
    property FuturesHistoryDetailState detailState: FuturesHistoryDetailState {
        id: detailData
        coinType: root.coinType
        welfareAccount: root.welfareAccount
        entrustKind: root.entrustTabType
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
            model: detailData.fills
            header: Column {
                width: list.width
                FuturesHistoryDetailHeader { width: parent.width; detail: root.detail }
                Column {
                    x: 16
                    width: parent.width - 32
                    spacing: 8
                    // The order id with its copy icon; a tap on either copies it.
                    FuturesDetailRows.LeftTitleRightValue {
                        width: parent.width
                        titleName: "detailOrderTitle_0"
                        title: (root.detail.order || [])[0] ? root.detail.order[0].title : ""
                        valueWidget: CustomInkWell {
                            objectName: "detailCopyId"
                            width: idRow.width
                            height: idRow.height
                            onTap: detailData.copyId()
                            Row {
                                id: idRow
                                spacing: 4
                                FuturesStyleText {
                                    objectName: "detailOrderValue_0"
                                    anchors.verticalCenter: parent.verticalCenter
                                    maximumLineCount: 1
                                    textStyle: FuturesTextStyles.valueTextStyle(AppTheme.colors)
                                    size: 14
                                    text: (root.detail.order || [])[0] ? root.detail.order[0].value : ""
                                }
                                SafeSvgAsset {
                                    objectName: "detailCopyIcon"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16; height: 16
                                    path: "assets/ravu_images/icon_copy.svg"
                                    colorFilter: AppTheme.colors.textPrimary
                                }
                            }
                        }
                    }
                    FuturesHistoryLines {
                        id: orderLines
                        width: parent.width
                        lines: (root.detail.order || []).slice(1)
                        namePrefix: "detailOrderRest"
                    }
                }
                FuturesDetailRows.CellSpace { height: 12 }
                FuturesHistoryLines { x: 16; width: parent.width - 32; lines: root.detail.fees || []; namePrefix: "detailFee" }
                FuturesDetailRows.SpaceLineView { objectName: "detailFeeBand"; height: 1; margin: 16 }
                Text {
                    x: 16
                    topPadding: 16
                    bottomPadding: 8
                    text: Lt.text("transaction_details")
                    font.pointSize: ScreenUtil.spFont(14)
                    font.weight: Font.Medium
                    color: AppTheme.colors.textPrimary
                }
                EmptyDataWidget { objectName: "detailNoFills"; visible: detailData.fills.length === 0; height: visible ? implicitHeight : 0; topSpace: 24; bottomSpace: 24 }
            }
            delegate: Item {
                required property var modelData
                required property int index
                width: list.width
                height: fill.implicitHeight + 24
                FuturesHistoryLines { id: fill; x: 16; y: 12; width: parent.width - 32; lines: modelData.lines; namePrefix: "fill" + index }
                Rectangle { anchors.bottom: parent.bottom; x: 16; width: parent.width - 32; height: 1; color: AppTheme.colors.dividerColor }
            }
            footer: Item { width: 1; height: 24 + ScreenUtil.bottomSafeInset }
        }
    }
}
