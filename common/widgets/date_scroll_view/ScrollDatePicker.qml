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
    property real itemExtent: ScreenUtil.h(40)
    property var isLoop: undefined
    property color backgroundColor: AppTheme.colors.dialogBackground
    property string textToken: "regular16textSecondary"
    property string selectedTextToken: "medium16textPrimary"
    /// One style for every row of the three wheels (null keeps the two tokens).
    property var rowStyle: null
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
            width: root.width / 3
            y: (root.height - height) / 2
            spaceHeight: root.height
            itemExtent: root.itemExtent
            isLoop: root.isLoop
            dates: picker.years
            selectedIndex: picker.yearIndex
            textToken: root.textToken
            selectedTextToken: root.selectedTextToken
            rowStyle: root.rowStyle
            onWheelChanged: root.report()
            onRowTapped: root.report()
        }
        DateScrollView {
            id: monthWheel
            objectName: "month"
            width: root.width / 3
            y: (root.height - height) / 2
            spaceHeight: root.height
            itemExtent: root.itemExtent
            isLoop: root.isLoop
            dates: picker.monthLabels
            selectedIndex: picker.monthIndex
            textToken: root.textToken
            selectedTextToken: root.selectedTextToken
            rowStyle: root.rowStyle
            onWheelChanged: root.report()
            onRowTapped: root.report()
        }
        DateScrollView {
            id: dayWheel
            objectName: "day"
            width: root.width / 3
            y: (root.height - height) / 2
            spaceHeight: root.height
            itemExtent: root.itemExtent
            isLoop: root.isLoop
            dates: picker.days
            selectedIndex: picker.dayIndex
            textToken: root.textToken
            selectedTextToken: root.selectedTextToken
            rowStyle: root.rowStyle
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
