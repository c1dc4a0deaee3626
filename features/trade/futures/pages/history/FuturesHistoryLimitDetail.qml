import QtQuick
import App
import App.features.trade

// "Order Details" of a finished limit, market or liquidation order: its figures, fees and fills.
Rectangle {
    id: root
    objectName: "futuresHistoryLimitDetail"
    property int coinType: 2
    property string entrustKind: "limit"
    property var order: ({})
    property FuturesHistoryDetailState detailState: FuturesHistoryDetailState {
        id: detailData
        coinType: root.coinType
        entrustKind: root.entrustKind
        order: root.order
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
                Item {
                    x: 16
                    width: parent.width - 32
                    height: orderLines.implicitHeight
                    FuturesHistoryLines { id: orderLines; width: parent.width - 22; detailRows: true; lines: root.detail.order || []; namePrefix: "detailOrder" }
                    CustomInkWell {
                        objectName: "detailCopyId"
                        anchors.right: parent.right
                        width: 16; height: 16
                        onTap: detailData.copyId()
                        SafeSvgAsset {
                            anchors.fill: parent
                            path: "assets/ravu_images/icon_copy.svg"
                            colorFilter: AppTheme.colors.textPrimary
                        }
                    }
                }
                FuturesDetailRows.CellSpace { height: 12 }
                FuturesHistoryLines { x: 16; width: parent.width - 32; detailRows: true; lines: root.detail.fees || []; namePrefix: "detailFee" }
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
                FuturesHistoryLines { id: fill; x: 16; y: 12; width: parent.width - 32; detailRows: true; lines: modelData.lines; namePrefix: "fill" + index }
                Rectangle { anchors.bottom: parent.bottom; x: 16; width: parent.width - 32; height: 1; color: AppTheme.colors.dividerColor }
            }
            footer: Item { width: 1; height: 24 + ScreenUtil.bottomSafeInset }
        }
    }
}
