import QtQuick
import App
import App.features.trade

// One tab of the futures history screen: ten placeholder rows while the first page loads, then the
// filter bar (with "All Cancelled" on the Orders tab) over the pull-to-refresh list; a failed page
// keeps the rows and adds a retry row. Open orders are the trade screen's open-order cells.
Item {
    id: root
    objectName: "futuresHistoryList"
    property int pageType: 0
    property int coinType: 2
    /// Shown and on top: the Orders tab follows the user channel and the prices only then.
    property bool active: true
    property FuturesHistoryListState listState: FuturesHistoryListState { id: listData }
    readonly property int rowCount: listData.rowModel.count
    readonly property string rowKind: listData.rowKind

    onActiveChanged: listData.setVisibleOnScreen(root.active)
    Component.onCompleted: {
        listData.pageType = root.pageType
        listData.coinType = root.coinType
        listData.setVisibleOnScreen(root.active)
        listData.start()
    }

    Column {
        objectName: "historyShimmer"
        visible: listData.isRefreshing
        width: parent.width
        Repeater {
            model: 10
            delegate: Loader {
                width: root.width
                sourceComponent: root.pageType === 2 ? billShimmer : orderShimmer
            }
        }
    }
    Component { id: billShimmer; FuturesBalanceBillsCellShimmer {} }
    Component { id: orderShimmer; FuturesHistoryCellShimmer {} }

    Item {
        id: bar
        visible: !listData.isRefreshing
        width: parent.width
        height: filters.implicitHeight
        Flickable {
            anchors.left: parent.left
            anchors.right: cancelAll.visible ? cancelAll.left : parent.right
            height: parent.height
            contentWidth: filters.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            FuturesScreenView {
                id: filters
                symbolTitle: listData.symbolTitle
                typeTitle: listData.typeTitle
                dateFilterTitle: listData.dateFilterTitle
                onSymbolTap: listData.chooseSymbol()
                onTypeTap: listData.chooseType()
                onDateFilterTap: listData.chooseDate()
            }
        }
        XOutlinedButton {
            id: cancelAll
            objectName: "historyCancelAll"
            visible: root.pageType === 0
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            radius: 4
            padding: ({ left: ScreenUtil.w(12), top: 3, right: ScreenUtil.w(12), bottom: 3 })
            onPressed: listData.cancelAll()
            Text {
                text: Lt.text("undo_all")
                font.pointSize: ScreenUtil.spFont(12)
                color: AppTheme.colors.textPrimary
            }
        }
    }
    PullToRefresh {
        visible: !listData.isRefreshing
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        controller: listData.refresher
        enablePullUp: listData.hasNextPage || listData.failed
        ListView {
            id: list
            objectName: "historyListView"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: listData.rowModel
            delegate: Item {
                id: rowItem
                required property int index
                required property string contractName
                required property string status
                required property string time
                required property string coin
                required property bool showStatus
                required property bool tappable
                required property var tagTexts
                required property var tagRoles
                required property var lineTitles
                required property var lineValues
                required property var lineRoles
                required property var current
                width: list.width
                height: rowLoader.item ? rowLoader.item.implicitHeight : 0
                Loader {
                    id: rowLoader
                    width: parent.width
                    sourceComponent: root.rowKind === "bill" ? billRow
                                   : root.rowKind === "current" ? currentRow
                                   : root.rowKind === "tpsl" ? tpSlRow
                                   : root.rowKind === "adl" ? adlRow : orderRow
                }
                Component {
                    id: currentRow
                    FuturesCurrentCell {
                        order: rowItem.current
                        cellIndex: rowItem.index
                        onCancelTapped: listData.cancelOrder(rowItem.index)
                    }
                }
                Component {
                    id: orderRow
                    FuturesHistoryCell {
                        contractName: rowItem.contractName
                        status: rowItem.status
                        showStatus: rowItem.showStatus
                        tappable: rowItem.tappable
                        tagTexts: rowItem.tagTexts
                        tagRoles: rowItem.tagRoles
                        lineTitles: rowItem.lineTitles
                        lineValues: rowItem.lineValues
                        lineRoles: rowItem.lineRoles
                        onTapped: listData.openRow(rowItem.index)
                    }
                }
                Component {
                    id: tpSlRow
                    FuturesHistoryTpSlCell {
                        contractName: rowItem.contractName
                        status: rowItem.status
                        time: rowItem.time
                        tagTexts: rowItem.tagTexts
                        tagRoles: rowItem.tagRoles
                        lineTitles: rowItem.lineTitles
                        lineValues: rowItem.lineValues
                        lineRoles: rowItem.lineRoles
                        onTapped: listData.openRow(rowItem.index)
                    }
                }
                Component {
                    id: adlRow
                    FuturesHistoryDeleverageCell {
                        contractName: rowItem.contractName
                        time: rowItem.time
                        tagTexts: rowItem.tagTexts
                        tagRoles: rowItem.tagRoles
                        lineTitles: rowItem.lineTitles
                        lineValues: rowItem.lineValues
                        lineRoles: rowItem.lineRoles
                    }
                }
                Component {
                    id: billRow
                    FuturesBalanceBillsCell {
                        coin: rowItem.coin
                        lineTitles: rowItem.lineTitles
                        lineValues: rowItem.lineValues
                        lineRoles: rowItem.lineRoles
                    }
                }
            }
            // The empty state, or the gap above the first finished order or TP/SL row.
            header: Item {
                objectName: "historyListHeader"
                width: list.width
                height: root.rowCount === 0 ? (listData.failed ? 0 : empty.implicitHeight)
                      : root.rowKind === "order" || root.rowKind === "tpsl" ? 12 : 0
                Column {
                    id: empty
                    objectName: "historyEmpty"
                    visible: root.rowCount === 0 && !listData.failed
                    width: parent.width
                    topPadding: 40
                    spacing: 8
                    ThemedImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 128; height: 96
                        source: AppTheme.isDarkMode ? "assets/ravu_images/trade/common-no-order_black.png"
                                                    : "assets/ravu_images/trade/common-no-order.png"
                    }
                    Text {
                        objectName: "historyEmptyText"
                        x: 32
                        width: parent.width - 64
                        horizontalAlignment: Text.AlignHCenter
                        text: Lt.text("spot_noorders")
                        font.pointSize: ScreenUtil.spFont(14)
                        color: AppTheme.colors.textSecondary
                    }
                }
            }
            footer: Column {
                width: list.width
                CustomInkWell {
                    objectName: "historyRetry"
                    visible: listData.failed
                    width: parent.width
                    height: visible ? 48 : 0
                    onTap: root.rowCount === 0 ? listData.refresh() : listData.loadMore()
                    Text {
                        anchors.centerIn: parent
                        text: Lt.text("ravu_payee_sign_rewrite")
                        font.pointSize: ScreenUtil.spFont(13)
                        color: AppTheme.colors.textSecondary
                    }
                }
                Item { width: 1; height: ScreenUtil.bottomSafeInset }
            }
        }
    }
}
