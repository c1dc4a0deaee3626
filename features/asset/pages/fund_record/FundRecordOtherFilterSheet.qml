import QtQuick
import App

// "Other Filters": one choice among equal-width options and a date range; Reset changes the
// sheet only, Confirm closes it with {key, startTime, endTime}.
Item {
    id: root
    objectName: "fundRecordOtherFilterSheet"
    property string heading
    property var options: []
    property string selectedKey: ""
    property var selectedRange: ({ startTime: 0, endTime: 0 })
    readonly property date createdAt: new Date()
    width: parent ? parent.width : 375
    implicitHeight: column.implicitHeight + 36

    Column {
        id: column
        x: 16
        y: 24
        width: root.width - 32
        spacing: 12
        Text { textFormat: Text.PlainText; text: root.heading; color: AppTheme.colors.textPrimary; font.pointSize: ScreenUtil.spFont(14); font.weight: Font.Medium }
        Row {
            spacing: 8
            Repeater {
                model: root.options
                Rectangle {
                    required property var modelData
                    objectName: "otherFilterOption_" + modelData.key
                    width: (column.width - 16) / 3
                    height: 36
                    radius: 4
                    color: AppTheme.colors.bgCommonSecondary
                    border.width: modelData.key === root.selectedKey ? 1 : 0
                    border.color: AppTheme.colors.btnPrimary
                    Text {
                        // Side insets only: a two-line name needs the option's full height.
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        textFormat: Text.PlainText
                        text: modelData.name
                        color: modelData.key === root.selectedKey ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(12)
                        font.weight: modelData.key === root.selectedKey ? Font.Medium : Font.Normal
                    }
                    TapHandler { onTapped: root.selectedKey = modelData.key }
                }
            }
        }
        DateFilterWidget {
            id: dates
            objectName: "otherFilterDates"
            width: parent.width
            referenceTime: root.createdAt
            selectedDateRange: root.selectedRange
            show90DayLimitTip: true
            onDateRangeChanged: (range) => root.selectedRange = range
            onCustomRangePicked: (range) => { if (range) root.selectedRange = range }
        }
        SheetButtons {
            objectName: "otherFilterButtons"
            width: parent.width
            onReset: {
                root.selectedKey = root.options.length > 0 ? root.options[0].key : ""
                dates.barState.tapPreset(1)
            }
            onConfirm: Router.closeBottomSheet({ "key": root.selectedKey, "startTime": root.selectedRange.startTime,
                                                 "endTime": root.selectedRange.endTime })
        }
    }
}
