import QtQuick
import QtQuick.Layouts
import App
import App.features.trade

// Date-range panel for record lists: quick ranges (7, 30, 90 days) and custom start and end.
// It opens on the last 30 days; Confirm hands the range to `confirmed`, and the owner closes its
// sheet. DateTimeFilterView2 is the same panel without the quick ranges.
//   DateTimeFilterView { initialStart: list.start; initialEnd: list.end; onConfirmed: (d) => { list.apply(d); Router.closeBottomSheet() } }
Item {
    id: root

    property bool quickRanges: true
    property date initialStart
    property date initialEnd
    readonly property DateTimeFilterState filter: filterState

    signal confirmed(var data)

    objectName: "dateTimeFilterView"
    width: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: column.implicitHeight + 2 * ScreenUtil.w(24)

    DateTimeFilterState {
        id: filterState
        quickRanges: root.quickRanges
        onConfirmed: (d) => root.confirmed(d)
        Component.onCompleted: filterState.setInitialRange(root.initialStart, root.initialEnd)
    }

    component QuickButton: SelectableContainer {
        id: quick
        property string label
        property int days
        Layout.fillWidth: true
        Layout.preferredHeight: ScreenUtil.w(40)
        implicitWidth: 0
        implicitHeight: ScreenUtil.w(40)
        Text {
            objectName: quick.objectName + "Label"
            anchors.centerIn: parent
            width: quick.width - ScreenUtil.w(8)
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            text: quick.label
            color: quick.selected ? AppTheme.colors.btnPrimary : AppTheme.colors.textPrimary
            font.family: AppTheme.fontFamily
            font.weight: quick.selected ? Font.Medium : Font.Normal
            font.pointSize: ScreenUtil.spFont(12)
            fontSizeMode: Text.HorizontalFit
            // shrinks to fit, never below 12 unscaled pixels
            minimumPointSize: ScreenUtil.pxFont(12)
        }
        CustomInkWell { anchors.fill: parent; onTap: filterState.selectLastDays(quick.days) }
    }

    component DateBox: Rectangle {
        id: box
        property string text
        signal tapped()
        Layout.fillWidth: true
        Layout.preferredHeight: ScreenUtil.w(40)
        radius: ScreenUtil.w(4)
        color: AppTheme.colors.pageTertiary
        TokenText { anchors.centerIn: parent; token: "regular12textPrimary"; text: box.text }
        CustomInkWell { anchors.fill: parent; onTap: box.tapped() }
    }

    ColumnLayout {
        id: column
        x: ScreenUtil.w(16)
        y: ScreenUtil.w(24)
        width: root.width - 2 * ScreenUtil.w(16)
        spacing: 0

        TokenText {
            Layout.fillWidth: true
            token: "regular12textSecondary"
            elide: Text.ElideRight
            text: Lt.text("date_filter_tips_three_month")
        }

        RowLayout {
            visible: root.quickRanges
            Layout.fillWidth: true
            Layout.topMargin: ScreenUtil.w(12)
            spacing: ScreenUtil.w(12)
            QuickButton { objectName: "dateFilterLast7"; label: Lt.text("last_seven_day"); days: 7; selected: filterState.isLast7 }
            QuickButton { objectName: "dateFilterLast30"; label: Lt.text("last_month"); days: 30; selected: filterState.isLast30 }
            QuickButton { objectName: "dateFilterLast90"; label: Lt.text("last_three_month"); days: 90; selected: filterState.isLast90 }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: ScreenUtil.w(12)
            spacing: 0
            DateBox { objectName: "dateFilterStart"; text: filterState.startText; onTapped: filterState.pickStart() }
            Rectangle { Layout.preferredWidth: ScreenUtil.w(16); Layout.preferredHeight: 1; color: AppTheme.colors.textSecondary }
            DateBox { objectName: "dateFilterEnd"; text: filterState.endText; onTapped: filterState.pickEnd() }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: ScreenUtil.w(32)
            spacing: ScreenUtil.w(12)
            XTextButton {
                objectName: "dateFilterReset"
                Layout.fillWidth: true
                Layout.preferredHeight: ScreenUtil.w(40)
                radius: ScreenUtil.w(20)
                backgroundColor: AppTheme.colors.btnSecondary
                onPressed: filterState.reset()
                TokenText { token: "semiBold16textPrimary"; text: Lt.text("reset") }
            }
            XTextButton {
                objectName: "dateFilterConfirm"
                Layout.fillWidth: true
                Layout.preferredHeight: ScreenUtil.w(40)
                radius: ScreenUtil.w(20)
                backgroundColor: AppTheme.colors.btnPrimary
                onPressed: filterState.confirm()
                TokenText { token: "semiBold16textOnBtn"; text: Lt.text("confirm") }
            }
        }
    }
}
