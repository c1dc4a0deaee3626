import QtQuick
import App
import App.features.common

// The date selection sheet of record screens (kinds "plain", "ai", "aiExchange"): a date filter bar
// and Reset / Confirm. Picking a custom range closes the sheet with it.
Item {
    id: root

    property DateSheetState sheet: null

    objectName: "selectDateBottomDialog"
    implicitHeight: column.implicitHeight + ScreenUtil.h(24) + ScreenUtil.h(12)

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(24)
        width: root.width - 2 * ScreenUtil.w(16)

        DateFilterBar {
            objectName: "selectDateBar"
            width: parent.width
            variant: root.sheet ? root.sheet.kind : "plain"
            referenceTime: root.sheet ? root.sheet.referenceTime : new Date()
            selectedDateRange: root.sheet ? root.sheet.shownRange : ({ startTime: 0, endTime: 0 })
            show90DayLimitTip: root.sheet ? root.sheet.show90DayLimitTip : true
            onDateRangeChanged: (range) => root.sheet.onDateRangeChanged(range.startTime, range.endTime)
            onCustomRangePicked: (range) => root.sheet.onCustomRangePicked(range ? range : {})
        }
        Item { width: 1; height: ScreenUtil.h(32) }
        SheetButtons {
            width: parent.width
            onReset: root.sheet.reset()
            onConfirm: root.sheet.confirm()
        }
    }
}
