import QtQuick
import QtQuick.Layouts
import App

// The one-date wheel sheet: a title bar with Cancel and Confirm over year, month and day wheels.
// Confirm closes the sheet with {date, indexes}; Cancel closes it with nothing.
Rectangle {
    id: root

    property date initialDateTime: new Date()
    property date minDateTime: new Date(1900, 0, 1)
    property date maxDateTime: new Date(2100, 0, 1)
    property date picked: root.initialDateTime

    objectName: "datePickerForDate"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: 44 + 250
    color: AppTheme.colors.bgCommonPrimary

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: AppTheme.colors.bgStrokePrimaryLine }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 42
            CustomInkWell {
                objectName: "datePickerCancel"
                anchors.left: parent.left
                height: parent.height
                width: cancelText.implicitWidth + 32
                onTap: Router.closeBottomSheet()
                TokenText { id: cancelText; anchors.centerIn: parent; token: "medium14textSecondary"; text: Lt.text("cancel") }
            }
            CustomInkWell {
                objectName: "datePickerConfirm"
                anchors.right: parent.right
                height: parent.height
                width: confirmText.implicitWidth + 32
                onTap: Router.closeBottomSheet({
                    date: root.picked,
                    indexes: [wheels.model.yearIndex, wheels.model.monthIndex, wheels.model.dayIndex]
                })
                TokenText { id: confirmText; anchors.centerIn: parent; token: "medium14textSecondary"; text: Lt.text("confirm") }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: AppTheme.colors.bgStrokePrimaryLine }

        ScrollDatePicker {
            id: wheels
            objectName: "datePickerWheels"
            Layout.fillWidth: true
            Layout.preferredHeight: 250
            options: DatePickerOptions {
                itemExtent: 36
                backgroundColor: AppTheme.colors.bgCommonPrimary
            }
            // the trade texts' third title style on every row: regular 15, primary text, not scaled
            scrollViewOptions: DatePickerScrollViewOptions {
                all: ScrollViewDetailOptions {
                    textStyle: TextStyles.regular(AppTheme.colors.textPrimary, 15)
                    selectedTextStyle: textStyle
                }
            }
            minDate: root.minDateTime
            maxDate: root.maxDateTime
            selectedDate: root.initialDateTime
            onDateTimeChanged: (d) => root.picked = d
        }
    }
}
