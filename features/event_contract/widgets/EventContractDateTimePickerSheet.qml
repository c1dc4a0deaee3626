import QtQuick
import QtQuick.Controls
import App

// "Custom Timeframe": a day of the last three calendar days and an hour:minute no later than the
// present minute. Confirm closes the sheet with the minute, Cancel or a tap outside with nothing.
Item {
    id: root

    // The panel state, made afresh for each opening.
    property QtObject panel: null
    property bool enableDrag: true
    property bool isScrollControlled: true
    property var backgroundColor

    objectName: "ecDateTimePickerSheet"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: sheet.height

    component SegmentChip: Rectangle {
        id: chip
        property string label
        property bool selected: false
        signal tapped()
        height: ScreenUtil.h(40)
        radius: ScreenUtil.w(8)
        color: AppTheme.colors.bg3
        border.width: chip.selected ? 1 : 0
        border.color: AppTheme.colors.textPrimary
        Text {
            anchors.centerIn: parent
            textFormat: Text.PlainText
            text: chip.label
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            font.weight: Font.Medium
        }
        TapHandler { onTapped: chip.tapped() }
    }

    component TimeWheel: Tumbler {
        id: wheel
        property int valueCount: 24
        property bool forMinutes: false
        signal picked(int value)
        width: parent.width / 2
        height: ScreenUtil.h(216)
        visibleItemCount: 5
        wrap: true
        model: wheel.valueCount
        onMovingChanged: if (!wheel.moving) wheel.picked(wheel.currentIndex)
        delegate: Text {
            required property int index
            objectName: (wheel.forMinutes ? "ecMinuteItem" : "ecHourItem") + index
            // temp is read first so the dimming follows every change of the selection.
            readonly property bool dimmed: root.panel !== null && root.panel.temp !== undefined
                && (wheel.forMinutes ? root.panel.minuteAfterCap(index) : root.panel.hourAfterCap(index))
            width: wheel.width
            height: ScreenUtil.h(216) / 5
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.PlainText
            text: (index < 10 ? "0" : "") + index
            color: dimmed ? AppTheme.colors.textSecondary : AppTheme.colors.textPrimary
            opacity: (dimmed ? 0.45 : 1.0) * (1.0 - Math.abs(Tumbler.displacement) / 3.5)
            font.pointSize: ScreenUtil.spFont(20)
        }
    }

    Rectangle {
        id: sheet
        objectName: "ecDateTimePickerPanel"
        anchors.bottom: parent.bottom
        width: parent.width
        height: column.implicitHeight + ScreenUtil.h(16) + ScreenUtil.bottomSafeInset
        radius: ScreenUtil.w(16)
        color: AppTheme.colors.dialogBackground
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }

        Column {
            id: column
            x: ScreenUtil.w(16)
            width: parent.width - ScreenUtil.w(32)
            spacing: ScreenUtil.h(14)

            Item {
                width: parent.width
                height: ScreenUtil.h(16)
                Rectangle {
                    anchors.centerIn: parent
                    width: ScreenUtil.w(36)
                    height: 4
                    radius: 2
                    color: AppTheme.colors.borderDefault
                }
            }
            Text {
                text: Lt.text("custom_date")
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(18)
                font.weight: Font.DemiBold
            }
            Row {
                width: parent.width
                spacing: ScreenUtil.w(12)
                SegmentChip {
                    objectName: "ecPickerDateChip"
                    width: (parent.width - parent.spacing) / 2
                    label: root.panel ? root.panel.dateLabel : ""
                    selected: root.panel !== null && root.panel.segment === 0
                    onTapped: root.panel.selectSegment(0)
                }
                SegmentChip {
                    objectName: "ecPickerTimeChip"
                    width: (parent.width - parent.spacing) / 2
                    label: root.panel ? root.panel.timeLabel : ""
                    selected: root.panel !== null && root.panel.segment === 1
                    onTapped: root.panel.selectSegment(1)
                }
            }
            Item {
                width: parent.width
                height: ScreenUtil.h(216)
                ScrollDatePicker {
                    objectName: "ecPickerDateWheels"
                    anchors.fill: parent
                    visible: root.panel !== null && root.panel.segment === 0
                    minDate: root.panel ? root.panel.minDate : new Date()
                    maxDate: root.panel ? root.panel.maxDate : new Date()
                    selectedDate: root.panel ? root.panel.temp : new Date()
                    onDateTimeChanged: (d) => root.panel.applyDate(d)
                }
                Row {
                    id: timeWheels
                    objectName: "ecPickerTimeWheels"
                    anchors.fill: parent
                    visible: root.panel !== null && root.panel.segment === 1
                    TimeWheel {
                        id: hourWheel
                        objectName: "ecHourWheel"
                        valueCount: 24
                        onPicked: (v) => root.panel.applyHourMinute(v, root.panel.minute)
                    }
                    TimeWheel {
                        id: minuteWheel
                        objectName: "ecMinuteWheel"
                        valueCount: 60
                        forMinutes: true
                        onPicked: (v) => root.panel.applyHourMinute(root.panel.hour, v)
                    }
                }
            }
            Text {
                width: parent.width
                text: Lt.text("event_contract_index_history_past_two_days_note")
                wrapMode: Text.Wrap
                color: AppTheme.colors.textSecondary
                font.pointSize: ScreenUtil.spFont(12)
            }
            Row {
                width: parent.width
                spacing: ScreenUtil.w(12)
                Rectangle {
                    objectName: "ecPickerCancel"
                    width: (parent.width - parent.spacing) / 2
                    height: ScreenUtil.h(44)
                    radius: ScreenUtil.w(8)
                    color: AppTheme.colors.bg3
                    Text {
                        anchors.centerIn: parent
                        text: Lt.text("cancel")
                        color: AppTheme.colors.textPrimary
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    TapHandler { onTapped: Router.closeBottomSheet() }
                }
                Rectangle {
                    objectName: "ecPickerConfirm"
                    width: (parent.width - parent.spacing) / 2
                    height: ScreenUtil.h(44)
                    radius: ScreenUtil.w(8)
                    color: AppTheme.colors.textPrimary
                    Text {
                        anchors.centerIn: parent
                        text: Lt.text("confirm")
                        color: AppTheme.colors.textOnBtn
                        font.pointSize: ScreenUtil.spFont(15)
                        font.weight: Font.Medium
                    }
                    TapHandler { onTapped: Router.closeBottomSheet(root.panel.temp) }
                }
            }
        }
    }

    Connections {
        target: root.panel
        // A choice in the future springs back: the wheels move straight to the kept minute.
        function onJumpTimeScroll(hour, minute) {
            hourWheel.positionViewAtIndex(Math.max(0, Math.min(23, hour)), Tumbler.Center)
            minuteWheel.positionViewAtIndex(Math.max(0, Math.min(59, minute)), Tumbler.Center)
            hourWheel.currentIndex = hour
            minuteWheel.currentIndex = minute
        }
    }
    Component.onCompleted: if (root.panel) { hourWheel.currentIndex = root.panel.hour; minuteWheel.currentIndex = root.panel.minute }
}
