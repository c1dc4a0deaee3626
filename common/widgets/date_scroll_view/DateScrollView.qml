import QtQuick
import QtQuick.Controls
import App

// One wheel of the scroll date picker: rows itemExtent high, snapping, wrapping when asked (or when
// fewer rows are visible than there are values). Reports a row the user brings to the centre or taps.
Tumbler {
    id: root

    property var dates: []
    property DatePickerOptions options: DatePickerOptions {}
    property ScrollViewDetailOptions scrollViewOptions: ScrollViewDetailOptions {}
    readonly property real itemExtent: root.options.itemExtent
    // The height the wheel may take; the wheel itself is a whole odd number of rows high, centred
    // on it, so each row is exactly itemExtent high and the middle row sits on the band.
    property real spaceHeight: 5 * root.itemExtent
    readonly property int visibleRows: Math.max(1, Math.floor(root.spaceHeight / root.itemExtent + 1e-6))
    readonly property var isLoop: root.options.isLoop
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
        // Rows lie on a drum diameterRatio times the wheel's height across: off the middle they
        // flatten and draw closer together; seen with the options' perspective, a row turned away
        // lies deeper and draws smaller (and nearer the middle) by 1 / (1 + perspective x depth).
        readonly property real drumRadius: root.options.diameterRatio * root.height / 2
        readonly property real displacement: Tumbler.displacement
        readonly property real angle: drumRadius > 0 ? row.displacement * root.itemExtent / drumRadius : 0
        readonly property real depthScale: 1 / (1 + root.options.perspective * row.drumRadius * (1 - Math.cos(row.angle)))
        transform: [
            Scale {
                origin.x: row.width / 2; origin.y: row.height / 2
                xScale: row.depthScale; yScale: Math.max(0, Math.cos(row.angle)) * row.depthScale
            },
            // A row below the middle has a negative displacement.
            Translate { y: row.displacement * root.itemExtent - row.drumRadius * Math.sin(row.angle) * row.depthScale }
        ]
        onTap: {
            root.currentIndex = row.index
            root.rowTapped(row.index)
        }
        TokenText {
            // A token name, or a text style value of its own.
            readonly property var rowStyle: row.index === root.selectedIndex ? root.scrollViewOptions.selectedTextStyle
                                                                            : root.scrollViewOptions.textStyle
            readonly property bool named: typeof rowStyle === "string"
            anchors.fill: parent
            anchors.margins: root.scrollViewOptions.margin
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: root.scrollViewOptions.alignment
            // The options' text scale grows or shrinks the row's text about its centre.
            scale: root.scrollViewOptions.textScaleFactor
            token: named ? rowStyle : "regular16textSecondary"
            font: named ? textStyle.font : rowStyle.font
            color: named ? textStyle.color : rowStyle.color
            text: String(row.modelData) + root.scrollViewOptions.label
        }
    }
}
