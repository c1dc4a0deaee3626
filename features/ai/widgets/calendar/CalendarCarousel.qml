import QtQuick
import App
import App.features.ai

// The daily-returns calendar: a header, the weekday names and a row of month pages, one page per
// month from minDate's month to maxDate's, opening on initialDate's month. The pages never swipe:
// the header arrows jump to the next or previous page, and the page that becomes current is
// reported through monthChanged. Each day shows its return under the number, tinted by gain, loss
// or zero; only days inside the range take taps. The owner gives the label, the arrow flags and
// the height, which it sizes from the cell count the current page reports.
Item {
    id: root

    /// The source of the day returns: the tab's records on the controller.
    property var ctrl: null
    property int tab: 0
    property date initialDate: new Date()
    property date minDate: new Date()
    property date maxDate: new Date()
    property string headerLabel
    property bool canGoToPreviousMonth: false
    property bool canGoToNextMonth: false
    /// Weekday keys from the first day of the week ("en": Sunday).
    property var weekdays: []
    property string locale: "en"

    /// A day inside the range was tapped; the event list is always empty.
    signal dayPressed(date day, var events)
    /// The first day of the month page that has just become current.
    signal monthChanged(date firstDay)
    /// A month page was built with this many cells (28, 35 or 42).
    signal gridCellCount(int count)

    // The first day (local midnight) of every month page, in order.
    readonly property var dates: {
        const out = [];
        const last = new Date(maxDate.getFullYear(), maxDate.getMonth(), 1);
        for (let k = 0; ; ++k) {
            const d = new Date(minDate.getFullYear(), minDate.getMonth() + k, 1);
            if (d > last)
                break;
            out.push(d);
        }
        return out;
    }
    property int currentIndex: (initialDate.getFullYear() - minDate.getFullYear()) * 12 + initialDate.getMonth() - minDate.getMonth()
    readonly property real cell: width / 7

    objectName: "calendarCarousel" + tab

    function monthKey(d) {
        return d.getFullYear() + "-" + ("0" + (d.getMonth() + 1)).slice(-2)
    }
    function setDate(pageNum, shouldJumpToPage) {
        if (pageNum < 0 || pageNum >= dates.length)
            return
        currentIndex = pageNum
        if (shouldJumpToPage !== false)
            pages.currentIndex = pageNum
        const firstDay = dates[pageNum]
        Qt.callLater(() => root.monthChanged(firstDay))
    }
    // Ease-out (cubic Bézier 0, 0, 0.58, 1) at x in [0, 1].
    function easeOut(x) {
        let t = x
        for (let i = 0; i < 8; ++i) {
            const bx = 3 * (1 - t) * t * t * 0.58 + t * t * t
            const dx = 3 * 0.58 * (2 * t - 3 * t * t) + 3 * t * t
            if (dx === 0)
                break
            t = Math.max(0, Math.min(1, t - (bx - x) / dx))
        }
        return 3 * (1 - t) * t * t + t * t * t
    }

    Column {
        width: root.width
        spacing: ScreenUtil.w(8)

        CalendarHeader {
            id: header
            width: root.width
            tab: root.tab
            title: root.headerLabel
            canGoToPreviousMonth: root.canGoToPreviousMonth
            canGoToNextMonth: root.canGoToNextMonth
            onPrevious: if (root.currentIndex > 0) root.setDate(root.currentIndex - 1)
            onNext: if (root.currentIndex < root.dates.length - 1) root.setDate(root.currentIndex + 1)
        }
        WeekdayRow {
            id: weekdayRow
            width: root.width
            weekdays: root.weekdays
        }
        ListView {
            id: pages
            objectName: "calendarPages" + root.tab
            width: root.width
            height: Math.max(root.cell * 4, root.height - header.height - weekdayRow.height - 2 * parent.spacing)
            orientation: ListView.Horizontal
            interactive: false
            clip: true
            // One page per viewport, kept on the current page through size changes; a page change
            // is a jump (1 ms).
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: width
            highlightMoveDuration: 1
            cacheBuffer: 0
            // No pages before the view has its width: a page set on a zero-wide view lands elsewhere.
            model: root.width > 0 ? root.dates : []
            // A new model (the range is set piece by piece while the calendar is made) makes the
            // first page current: put ours back once the model has its pages. The pages never move
            // by themselves, so the only page changes are the arrows'.
            function place() {
                if (count > 0 && currentIndex !== root.currentIndex) {
                    currentIndex = root.currentIndex
                    positionViewAtIndex(root.currentIndex, ListView.Beginning)
                }
            }
            onCountChanged: Qt.callLater(place)
            onModelChanged: Qt.callLater(place)
            onCurrentIndexChanged: Qt.callLater(place)

            delegate: Item {
                id: pageItem
                required property var modelData
                required property int index
                readonly property var page: root.ctrl ? (root.ctrl.revision, root.ctrl.calendarMonthPage(root.tab, root.monthKey(modelData))) : ({})
                readonly property int cellCount: page.cells ? page.cells.length : 0
                readonly property bool current: ListView.isCurrentItem
                width: pages.width
                height: pages.height
                function report() { if (current && cellCount > 0) root.gridCellCount(cellCount) }
                onCellCountChanged: report()
                onCurrentChanged: report()
                Component.onCompleted: report()

                Grid {
                    objectName: pageItem.current ? "calendarGrid" + root.tab : ""
                    property string month: pageItem.page.month || ""
                    columns: 7
                    anchors.horizontalCenter: parent.horizontalCenter
                                        scale: pages.width > 0 ? root.easeOut(Math.max(0, Math.min(1, 1 - 0.5 * Math.abs(pages.contentX / pages.width - pageItem.index)))) : 1
                    Repeater {
                        model: pageItem.page.cells || []
                        Item {
                            id: cellItem
                            required property var modelData
                            objectName: pageItem.current && modelData.day > 0 ? "calendarDay" + root.tab + "_" + modelData.day : ""
                            width: root.cell
                            height: root.cell
                            Rectangle {
                                visible: cellItem.modelData.day > 0
                                anchors.fill: parent
                                anchors.margins: ScreenUtil.w(2)
                                radius: ScreenUtil.w(4)
                                color: cellItem.modelData.bgRole ? AppTheme.colors[cellItem.modelData.bgRole] : "transparent"
                                Column {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    y: ScreenUtil.w(4)
                                    AiLabelText { anchors.horizontalCenter: parent.horizontalCenter; text: String(cellItem.modelData.day); size: 12; wrapMode: Text.NoWrap }
                                    AiLabelText {
                                        objectName: "calendarDayText"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: cellItem.modelData.text || ""
                                        color: AppTheme.colors[cellItem.modelData.textRole || "textPrimary"]
                                        size: 8
                                        wrapMode: Text.NoWrap
                                    }
                                }
                                TapHandler {
                                    enabled: cellItem.modelData.selectable === true
                                    onTapped: {
                                        const day = new Date(cellItem.modelData.dateMs)
                                        if (day >= root.minDate && day <= root.maxDate)
                                            root.dayPressed(day, [])
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
