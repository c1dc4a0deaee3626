import QtQuick
import App

// The "Custom Timeframe" sheet's content: the start and end boxes, one scroll date picker for the
// bound being edited, and Reset / Confirm.
Item {
    id: root

    property alias startTime: range.startTime
    property alias endTime: range.endTime
    property alias isSelectStart: range.isSelectStart
    readonly property DateRangePickerState rangeState: range

    objectName: "dateRangePicker"
    implicitHeight: column.implicitHeight + ScreenUtil.h(24) + ScreenUtil.h(12)

    DateRangePickerState { id: range }

    Column {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.h(24)
        width: root.width - 2 * ScreenUtil.w(16)

        Row {
            id: bounds
            width: parent.width
            readonly property real boxWidth: (width - dash.width) / 2
            SelectableContainer {
                objectName: "dateRangeStartBox"
                width: bounds.boxWidth
                height: ScreenUtil.h(40)
                selected: range.isSelectStart
                CustomInkWell {
                    anchors.fill: parent
                    implicitWidth: 0
                    implicitHeight: 0
                    onTap: range.selectStart()
                    TokenText {
                        objectName: "dateRangeStartText"
                        anchors.centerIn: parent
                        token: range.isSelectStart ? "medium12btnPrimary" : "regular12textPrimary"
                        text: range.startText
                    }
                }
            }
            TokenText {
                id: dash
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: ScreenUtil.w(12)
                rightPadding: ScreenUtil.w(12)
                token: "medium12textSecondary"
                text: "\u2014"
            }
            SelectableContainer {
                objectName: "dateRangeEndBox"
                width: bounds.boxWidth
                height: ScreenUtil.h(40)
                selected: !range.isSelectStart
                CustomInkWell {
                    anchors.fill: parent
                    implicitWidth: 0
                    implicitHeight: 0
                    onTap: range.selectEnd()
                    TokenText {
                        objectName: "dateRangeEndText"
                        anchors.centerIn: parent
                        token: !range.isSelectStart ? "medium12btnPrimary" : "regular12textPrimary"
                        text: range.endText
                    }
                }
            }
        }

        Item { width: 1; height: ScreenUtil.h(16) }

        ScrollDatePicker {
            objectName: "dateRangeWheels"
            width: parent.width
            height: ScreenUtil.h(184)
            options: DatePickerOptions {
                itemExtent: ScreenUtil.h(40)
                diameterRatio: 3
                perspective: 0.01
                isLoop: true
                backgroundColor: AppTheme.colors.dialogBackground
            }
            scrollViewOptions: DatePickerScrollViewOptions {
                all: ScrollViewDetailOptions {
                    label: ""
                    alignment: Text.AlignHCenter
                    textStyle: "regular16textSecondary"
                    selectedTextStyle: "medium16textPrimary"
                    textScaleFactor: 1
                }
            }
            minDate: range.pickerMinDate
            maxDate: range.pickerMaxDate
            selectedDate: range.pickerSelectedDate
            indicator: Component {
                Rectangle {
                    height: ScreenUtil.h(40)
                    radius: ScreenUtil.w(6)
                    color: AppTheme.colors.inputBg
                }
            }
            onDateTimeChanged: (d) => range.dateChanged(d)
        }

        Item { width: 1; height: ScreenUtil.h(24) }

        Row {
            width: parent.width
            spacing: ScreenUtil.w(12)
            XTextButton {
                objectName: "dateRangeReset"
                width: (parent.width - parent.spacing) / 2
                height: ScreenUtil.h(40)
                radius: ScreenUtil.h(20)
                backgroundColor: AppTheme.colors.inputBg
                onPressed: range.reset()
                TokenText { token: "semiBold16textPrimary"; text: Lt.text("reset") }
            }
            XTextButton {
                objectName: "dateRangeConfirm"
                width: (parent.width - parent.spacing) / 2
                height: ScreenUtil.h(40)
                radius: ScreenUtil.h(20)
                backgroundColor: AppTheme.colors.btnPrimary
                onPressed: range.confirm()
                TokenText { token: "semiBold16textPrimaryWhiteBlack"; text: Lt.text("confirm") }
            }
        }
    }
}
