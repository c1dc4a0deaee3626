import QtQuick
import App
import App.features.trade

// "Date Filter": the trade date-range panel for one history list.
Rectangle {
    id: root
    objectName: "futuresHistoryDateSheet"
    property QtObject listState
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: column.implicitHeight
    color: AppTheme.colors.bgCommonPrimary

    Column {
        id: column
        width: parent.width
        Text {
            x: 16
            topPadding: 16
            text: Lt.text("date_filter")
            font.pointSize: ScreenUtil.spFont(16)
            font.weight: Font.Medium
            color: AppTheme.colors.textPrimary
        }
        DateTimeFilterView {
            width: column.width
            initialStart: root.listState ? new Date(root.listState.startTime) : new Date()
            initialEnd: root.listState ? new Date(root.listState.endTime) : new Date()
            onConfirmed: (d) => { if (root.listState) root.listState.applyDate(d) }
        }
    }
}
