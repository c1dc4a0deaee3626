import QtQuick
import App

// A date filter bar: title, notice, three preset chips and the start and end date boxes, which open
// the date range picker. It reports each change it makes; a range the host passes in is taken quietly.
Column {
    id: root

    property alias variant: bar.variant
    property alias referenceTime: bar.referenceTime
    property alias selectedDateRange: bar.selectedDateRange
    property alias show90DayLimitTip: bar.show90DayLimitTip
    readonly property DateFilterBarState barState: bar

    signal dateRangeChanged(var range)
    signal customRangePicked(var range)

    objectName: "dateFilterBar"
    width: parent ? parent.width : implicitWidth

    DateFilterBarState {
        id: bar
        onDateRangeChanged: (startTime, endTime) => root.dateRangeChanged({ startTime: startTime, endTime: endTime })
        onCustomRangePicked: (range) => root.customRangePicked(range.startTime === undefined ? null : range)
    }

    TokenText {
        objectName: "dateFilterTitle"
        token: "medium14textPrimary"
        text: Lt.text("date")
    }
    Item { width: 1; height: ScreenUtil.h(12) }
    TokenText {
        objectName: "dateFilterNotice"
        visible: bar.notice.length > 0
        width: root.width
        wrapMode: Text.Wrap
        token: "regular12textSecondary"
        text: bar.notice
    }
    Item { visible: bar.notice.length > 0; width: 1; height: ScreenUtil.h(12) }

    Row {
        id: presets
        width: root.width
        spacing: ScreenUtil.w(12)
        Repeater {
            model: bar.presetLabels
            delegate: SelectableContainer {
                id: chip
                required property string modelData
                required property int index
                objectName: "datePreset_" + chip.index
                width: (presets.width - 2 * presets.spacing) / 3
                height: ScreenUtil.h(40)
                selected: bar.selectedPreset === chip.index
                CustomInkWell {
                    anchors.fill: parent
                    implicitWidth: 0
                    implicitHeight: 0
                    onTap: bar.tapPreset(chip.index)
                    TokenText {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        token: chip.selected ? "medium12btnPrimary" : "regular12textPrimary"
                        text: chip.modelData
                    }
                }
            }
        }
    }
    Item { width: 1; height: ScreenUtil.h(12) }

    Row {
        id: dates
        width: root.width
        readonly property real boxWidth: (width - dash.width) / 2
        SelectableContainer {
            objectName: "dateFilterStart"
            width: dates.boxWidth
            height: ScreenUtil.h(40)
            CustomInkWell {
                anchors.fill: parent
                implicitWidth: 0
                implicitHeight: 0
                onTap: bar.tapDateBox(true)
                TokenText {
                    objectName: "dateFilterStartText"
                    anchors.centerIn: parent
                    token: "regular12textPrimary"
                    text: bar.startText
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
            objectName: "dateFilterEnd"
            width: dates.boxWidth
            height: ScreenUtil.h(40)
            CustomInkWell {
                anchors.fill: parent
                implicitWidth: 0
                implicitHeight: 0
                onTap: bar.tapDateBox(false)
                TokenText {
                    objectName: "dateFilterEndText"
                    anchors.centerIn: parent
                    token: "regular12textPrimary"
                    text: bar.endText
                }
            }
        }
    }
}
