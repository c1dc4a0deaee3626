import QtQuick
import App
import App.features.trade

// The levels of one side of the futures book: price, amount and a depth bar behind each row.
Item {
    id: root
    objectName: root.ask ? "futuresBookAsks" : "futuresBookBids"
    // The side's row model: a new depth changes the rows' texts in place, the delegates stay.
    property ItemListModel rows: null
    property bool ask: true
    property int displayMode: 0
    readonly property FuturesTradeBookCellWidgetState cellState: FuturesTradeBookCellWidgetState {}
    signal rowTapped(int index)
    implicitHeight: column.implicitHeight

    function tint(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

    // Every bar of the side in one item on one clock, each growing from the right edge.
    DepthBars {
        id: bars
        objectName: root.objectName + "_bars"
        anchors.fill: parent
        count: repeater.count
        rowHeight: root.cellState.rowHeight
        originX: width
        span: width
        color: root.tint(root.ask ? AppTheme.colors.negative : AppTheme.colors.positive, 0.12)
    }

    Column {
        id: column
        width: parent.width
        Repeater {
            id: repeater
            model: root.rows
            delegate: Item {
                id: row
                required property var item
                required property int index
                objectName: (root.ask ? "futuresAsk_" : "futuresBid_") + index
                width: root.width
                height: root.cellState.rowHeight
                readonly property real share: row.item ? row.item.ratio : 0
                onShareChanged: bars.setShare(row.index, row.share)
                Component.onCompleted: bars.setShare(row.index, row.share, false)
                Text {
                    objectName: row.objectName + "_price"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.item ? row.item.price : "--"
                    font.pointSize: ScreenUtil.spFont(11)
                    color: root.ask ? AppTheme.colors.negative : AppTheme.colors.positive
                }
                Text {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    text: row.item ? row.item.amount : "--"
                    font.pointSize: ScreenUtil.spFont(11)
                    color: AppTheme.colors.textSecondary
                }
            }
        }
    }
    // One tap area for the side: the row is where the tap falls.
    MouseArea {
        anchors.fill: parent
        onClicked: (mouse) => {
            const i = Math.floor(mouse.y / root.cellState.rowHeight)
            if (i >= 0 && i < repeater.count)
                root.rowTapped(i)
        }
    }
}
