import QtQuick
import App
import App.features.trade

// "Date Filter" of the earnings tab: the custom dates only; Confirm hands the range to the tab and
// closes the sheet.
Rectangle {
    id: root
    objectName: "myTeamRevenueDateSheet"
    property QtObject owner
    property var initialStart
    property var initialEnd
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: column.implicitHeight
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: column
        width: parent.width
        StyledText {
            x: 16
            topPadding: 16
            text: Lt.text("date_filter")
            weight: "medium"
            pixelSize: ScreenUtil.sp(16)
            color: AppTheme.colors.textPrimary
        }
        DateTimeFilterView2 {
            objectName: "myTeamRevenueDateFilter"
            width: column.width
            initialStart: root.initialStart ? root.initialStart : new Date()
            initialEnd: root.initialEnd ? root.initialEnd : new Date()
            onConfirmed: (d) => {
                if (root.owner)
                    root.owner.applyCustomRange(d)
                Router.closeBottomSheet()
            }
        }
    }
}
