import QtQuick
import App

// "Other Filters" of the fund flows: the bill type (and on the fiat tab the card type) as grids of
// three, then the dates. The sheet edits its own copy (sheetState); Reset changes the sheet only,
// Confirm closes it with the filter.
Item {
    id: root
    objectName: "ravuFundFilterSheet"
    property QtObject sheetState: null
    width: parent ? parent.width : 375
    implicitHeight: column.implicitHeight + 24

    component Grid3: Grid {
        id: grid
        property var options: []
        property string prefix
        signal picked(int index)
        width: parent ? parent.width : 0
        columns: 3
        columnSpacing: 12
        rowSpacing: 12
        Repeater {
            model: grid.options
            delegate: SelectableContainer {
                id: cell
                required property var modelData
                required property int index
                objectName: grid.prefix + cell.index
                width: (grid.width - 2 * grid.columnSpacing) / 3
                height: 40
                selected: !!cell.modelData.selected
                StyledText {
                    width: cell.width - 8
                    height: cell.height
                    x: 4
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    text: cell.modelData.name
                    weight: cell.selected ? "medium" : "regular"
                    pixelSize: 12
                    color: cell.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                }
                onTap: grid.picked(cell.index)
            }
        }
    }

    Column {
        id: column
        x: 16
        y: 12
        width: root.width - 32
        spacing: 0

        Item { width: 1; height: 12 }
        StyledText { objectName: "ravuFilterBillTitle"; text: Lt.text("ravu_card_bill_type"); weight: "medium"; pixelSize: 14; color: AppTheme.colors.textPrimary }
        Item { width: 1; height: 12 }
        Grid3 {
            objectName: "ravuFilterBillGrid"
            prefix: "ravuFilterBill"
            options: root.sheetState ? root.sheetState.billOptions : []
            onPicked: (index) => root.sheetState.tapBill(index)
        }
        Item { width: 1; height: 12 }
        StyledText {
            visible: !!root.sheetState && root.sheetState.isFiat
            text: Lt.text("ravu_card_type"); weight: "medium"; pixelSize: 14; color: AppTheme.colors.textPrimary
        }
        Item { visible: !!root.sheetState && root.sheetState.isFiat; width: 1; height: 12 }
        Grid3 {
            visible: !!root.sheetState && root.sheetState.isFiat
            prefix: "ravuFilterCard"
            options: root.sheetState ? root.sheetState.cardOptions : []
            onPicked: (index) => root.sheetState.tapCard(index)
        }
        Item { visible: !!root.sheetState && root.sheetState.isFiat; width: 1; height: 12 }
        DateFilterWidget {
            objectName: "ravuFilterDates"
            width: parent.width
            referenceTime: root.sheetState ? root.sheetState.now : new Date()
            selectedDateRange: root.sheetState ? root.sheetState.selectedDateRange : ({})
            show90DayLimitTip: true
            onDateRangeChanged: (range) => root.sheetState.setDateRange(range.startTime, range.endTime)
            onCustomRangePicked: (range) => { if (range) root.sheetState.setDateRange(range.startTime, range.endTime) }
        }
        Item { width: 1; height: 20 }
        SheetButtons {
            objectName: "ravuFilterButtons"
            width: parent.width
            radius: 6
            spacing: 12
            buttonHeight: 40
            labelPixelSize: 16
            onReset: root.sheetState.resetFilter()
            onConfirm: root.sheetState.selectFilter()
        }
    }
}
