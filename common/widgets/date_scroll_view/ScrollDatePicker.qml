import QtQuick
import QtQuick.Controls
import App

// Three wheels (year, month, day) between a minimum and a maximum date, with a band behind the
// selected row and the other rows fading into the background.
Item {
    id: root

    property alias selectedDate: picker.selectedDate
    property alias minDate: picker.minDate
    property alias maxDate: picker.maxDate
    property alias locale: picker.locale
    readonly property color _dialogBackground: AppTheme.colors.dialogBackground
    // Wheel geometry and the fades' colour.
    property DatePickerOptions options: DatePickerOptions {
        itemExtent: ScreenUtil.h(40)
        backgroundColor: root._dialogBackground
    }
    // Text options of the three wheels.
    property DatePickerScrollViewOptions scrollViewOptions: DatePickerScrollViewOptions {}
    readonly property real itemExtent: root.options.itemExtent
    readonly property color backgroundColor: root.options.backgroundColor
    property var viewTypes: ["year", "month", "day"]
    property Component indicator: null
    readonly property ScrollDatePickerModel model: picker

    signal dateTimeChanged(date date)

    objectName: "scrollDatePicker"

    ScrollDatePickerModel {
        id: picker
        onDateTimeChanged: (d) => root.dateTimeChanged(d)
        onSelectionChanged: { root.moveWheels(false); Qt.callLater(root.moveWheels, true) }
    }

    function wheel(type) { return type === "year" ? yearWheel : type === "month" ? monthWheel : dayWheel }
    function moveWheels(settled) {
        for (const w of [yearWheel, monthWheel, dayWheel]) w.syncing = true
        yearWheel.currentIndex = picker.yearIndex
        monthWheel.currentIndex = picker.monthIndex
        dayWheel.currentIndex = picker.dayIndex
        for (const w of [yearWheel, monthWheel, dayWheel]) {
            if (settled === true)
                w.positionViewAtIndex(w.currentIndex, Tumbler.Center)
            w.syncing = false
        }
    }
    function report() { picker.userChanged(yearWheel.currentIndex, monthWheel.currentIndex, dayWheel.currentIndex) }

    Loader {
        anchors.centerIn: parent
        width: parent.width
        sourceComponent: root.indicator
    }

    Row {
        id: wheels
        anchors.fill: parent
        clip: true
        DateScrollView {
            id: yearWheel
            objectName: "year"
            scrollViewOptions: root.scrollViewOptions.year
            width: root.width / 3
            y: (root.height - height) / 2
            spaceHeight: root.height
            options: root.options
            dates: picker.years
            selectedIndex: picker.yearIndex
            onWheelChanged: root.report()
            onRowTapped: root.report()
        }
        DateScrollView {
            id: monthWheel
            objectName: "month"
            scrollViewOptions: root.scrollViewOptions.month
            width: root.width / 3
            y: (root.height - height) / 2
            spaceHeight: root.height
            options: root.options
            dates: picker.monthLabels
            selectedIndex: picker.monthIndex
            onWheelChanged: root.report()
            onRowTapped: root.report()
        }
        DateScrollView {
            id: dayWheel
            objectName: "day"
            scrollViewOptions: root.scrollViewOptions.day
            width: root.width / 3
            y: (root.height - height) / 2
            spaceHeight: root.height
            options: root.options
            dates: picker.days
            selectedIndex: picker.dayIndex
            onWheelChanged: root.report()
            onRowTapped: root.report()
        }
    }

    // Rows above and below the band fade into the background; touches pass through.
    Column {
        anchors.fill: parent
        enabled: false
        Rectangle {
            width: parent.width
            height: (root.height - root.itemExtent) / 2
            gradient: Gradient {
                GradientStop { position: 0; color: root.backgroundColor }
                GradientStop { position: 1; color: Qt.rgba(root.backgroundColor.r, root.backgroundColor.g, root.backgroundColor.b, 0.7) }
            }
        }
        Item { width: 1; height: root.itemExtent }
        Rectangle {
            width: parent.width
            height: (root.height - root.itemExtent) / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(root.backgroundColor.r, root.backgroundColor.g, root.backgroundColor.b, 0.7) }
                GradientStop { position: 1; color: root.backgroundColor }
            }
        }
    }

    Component.onCompleted: Qt.callLater(root.moveWheels, true)
}
