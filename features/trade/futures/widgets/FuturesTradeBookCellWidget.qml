import QtQuick
import QtQuick.Layouts
import App

// The levels of one side of the futures book: price, amount and a depth bar behind each row.
Column {
    id: root
    objectName: root.ask ? "futuresBookAsks" : "futuresBookBids"
    // The side's row model: a new depth changes the rows' texts in place, the delegates stay.
    property ItemListModel rows: null
    property bool ask: true
    property int displayMode: 0
    readonly property FuturesTradeBookCellWidgetState cellState: FuturesTradeBookCellWidgetState {}
    signal rowTapped(int index)

    function tint(c, a) { return Qt.rgba(c.r, c.g, c.b, a) }

    Repeater {
        model: root.rows
        delegate: Item {
            id: row
            required property var item
            required property int index
            objectName: (root.ask ? "futuresAsk_" : "futuresBid_") + index
            width: root.width
            height: root.cellState.rowHeight
            // The depth bar grows from the right edge. It is scaled rather than resized: a sliding bar
            // changes one transform a frame, not its size, its anchors and its node's geometry.
            Rectangle {
                objectName: row.objectName + "_bar"
                anchors.fill: parent
                color: root.tint(root.ask ? AppTheme.colors.negative : AppTheme.colors.positive, 0.12)
                transform: Scale {
                    origin.x: row.width
                    xScale: row.item ? row.item.ratio : 0
                    Behavior on xScale { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                }
            }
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
            MouseArea { anchors.fill: parent; onClicked: root.rowTapped(row.index) }
        }
    }
}
