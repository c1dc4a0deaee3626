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
                id: bar
                objectName: row.objectName + "_bar"
                // The share the bar stands at while it slides to its level's.
                property real share: row.item ? row.item.ratio : 0
                Behavior on share { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
                readonly property real devicePixels: row.width * Screen.devicePixelRatio
                anchors.fill: parent
                color: root.tint(root.ask ? AppTheme.colors.negative : AppTheme.colors.positive, 0.12)
                transform: Scale {
                    origin.x: row.width
                    // Whole device pixels, as the bar is drawn: a step of the slide that moves no edge
                    // across a pixel changes nothing, so it makes no frame.
                    xScale: bar.devicePixels > 0 ? Math.round(bar.share * bar.devicePixels) / bar.devicePixels : 0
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
