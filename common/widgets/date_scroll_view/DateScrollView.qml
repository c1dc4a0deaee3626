import QtQuick
import QtQuick.Controls
import App

// One wheel of the scroll date picker: rows itemExtent high, snapping, wrapping when asked (or when
// fewer rows are visible than there are values). Reports a row the user brings to the centre or taps.
Tumbler {
    id: root

    property var dates: []
    property real itemExtent: 40
    // The height the wheel may take; the wheel itself is a whole odd number of rows high, centred
    // on it, so each row is exactly itemExtent high and the middle row sits on the band.
    property real spaceHeight: 5 * root.itemExtent
    readonly property int visibleRows: Math.max(1, Math.floor(root.spaceHeight / root.itemExtent + 1e-6))
    property var isLoop: undefined
    property string label: ""
    property int textAlignment: Text.AlignHCenter
    property string textToken: "regular16textSecondary"
    property string selectedTextToken: "medium16textPrimary"
    // One style for every row, in place of the two tokens (a textStyle value; null keeps the tokens).
    property var rowStyle: null
    property int selectedIndex: 0
    property bool syncing: false

    signal wheelChanged(int index)
    signal rowTapped(int index)

    objectName: "dateScrollView"
    model: root.dates
    // An odd count keeps the selected row on the band in the middle.
    visibleItemCount: root.visibleRows % 2 === 1 ? root.visibleRows : root.visibleRows + 1
    height: root.visibleItemCount * root.itemExtent
    // Wraps when asked, or, when not asked, when fewer rows are visible than there are values. A
    // wheel with fewer values than it shows rows cannot turn round: it ends at its first and last.
    wrap: (root.isLoop !== undefined ? root.isLoop : root.visibleRows < root.dates.length)
          && root.dates.length >= root.visibleItemCount
    onMovingChanged: if (!root.moving && !root.syncing) root.wheelChanged(root.currentIndex)
    // A new list resets the wheel: put it back on the selected row without reporting.
    onCountChanged: {
        root.syncing = true
        root.currentIndex = root.selectedIndex
        root.syncing = false
    }

    delegate: CustomInkWell {
        id: row
        required property var modelData
        required property int index
        objectName: "dateRow_" + root.objectName + "_" + row.modelData
        width: root.width
        height: root.itemExtent
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (root.visibleItemCount / 2 + 1)
        onTap: {
            root.currentIndex = row.index
            root.rowTapped(row.index)
        }
        TokenText {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.textAlignment
            token: row.index === root.selectedIndex ? root.selectedTextToken : root.textToken
            font: root.rowStyle ? root.rowStyle.font : textStyle.font
            color: root.rowStyle ? root.rowStyle.color : textStyle.color
            text: String(row.modelData) + root.label
        }
    }
}
