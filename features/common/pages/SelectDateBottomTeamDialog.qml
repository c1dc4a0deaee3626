import QtQuick
import App
import App.features.common

// The team filter sheet: a product and a date range. It edits its own copy of the products; the
// caller's entries change only when Confirm closes the sheet.
Flickable {
    id: root

    property DateSheetState sheet: null

    objectName: "selectDateBottomTeamDialog"
    implicitHeight: column.implicitHeight + ScreenUtil.h(24) + ScreenUtil.h(12)
    contentHeight: implicitHeight
    clip: true

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(24)
        width: root.width - 2 * ScreenUtil.w(16)

        TokenText { token: "medium14textPrimary"; text: Lt.text("ai_text_product_type") }
        Item { width: 1; height: ScreenUtil.h(12) }
        ProductChipGrid {
            width: parent.width
            height: 100
            entries: root.sheet ? root.sheet.products : []
            onChipTapped: (index) => root.sheet.tapProduct(index)
        }
        DateFilterBar {
            objectName: "teamDateBar"
            width: parent.width
            variant: "ai"
            referenceTime: root.sheet ? root.sheet.referenceTime : new Date()
            selectedDateRange: root.sheet ? root.sheet.shownRange : ({ startTime: 0, endTime: 0 })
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
