import QtQuick
import App
import App.features.ai

// The daily-returns calendar: one month page of seven columns from the locale's first weekday,
// each day with its return under the number, tinted by gain, loss or zero. Months change only
// through the header arrows, within the bounds the controller gives. The owner sizes it from the
// cell count each month page reports.
Item {
    id: root

    property var ctrl: null
    property int tab: 0
    readonly property var page: ctrl ? (ctrl.revision, ctrl.overviewMonth, ctrl.personalMonth, ctrl.teamMonth, ctrl.calendarPage(tab)) : ({})
    readonly property int cellCount: page.cells ? page.cells.length : 0
    readonly property real cell: width / 7
    /// A month page was built with this many cells (28, 35 or 42).
    signal gridCellCount(int count)

    objectName: "calendarCarousel" + tab
    onCellCountChanged: if (cellCount > 0) gridCellCount(cellCount)
    Component.onCompleted: if (cellCount > 0) gridCellCount(cellCount)

    Column {
        width: root.width
        spacing: ScreenUtil.w(8)

        CalendarHeader {
            width: root.width
            title: root.page.month || ""
            canGoToPreviousMonth: root.page.canPrevious === true
            canGoToNextMonth: root.page.canNext === true
            onPrevious: root.ctrl.pageMonth(root.tab, -1)
            onNext: root.ctrl.pageMonth(root.tab, 1)
        }
        WeekdayRow {
            width: root.width
            weekdays: root.page.weekdays || []
        }
        Grid {
            columns: 7
            Repeater {
                model: root.page.cells || []
                Item {
                    id: cellItem
                    required property var modelData
                    required property int index
                    objectName: modelData.day > 0 ? "calendarDay" + root.tab + "_" + modelData.day : ""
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
                        TapHandler { enabled: cellItem.modelData.selectable === true; onTapped: root.ctrl.showMoreTips(root.tab, cellItem.modelData.dateMs) }
                    }
                }
            }
        }
    }
}
