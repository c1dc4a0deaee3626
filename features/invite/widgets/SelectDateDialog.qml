import QtQuick
import App

// The period sheet: four presets and a custom range picked in the date fields. Confirm answers the
// period (a code, or the range in local-day seconds); any other close answers nothing.
Item {
    id: root
    property var initial: null
    property bool enableDrag: true
    property bool isScrollControlled: false
    property color backgroundColor: "transparent"

    objectName: "selectDateDialog"
    width: ScreenUtil.screenWidth
    height: column.height + ScreenUtil.h(32)

    SelectDateDialogState { id: dateState; initial: root.initial }

    component Preset: Rectangle {
        id: preset
        property int type
        property string key
        property QtObject st
        property real rowWidth
        readonly property bool selected: st !== null && st.selectedType === type
        objectName: "selectDatePreset_" + type
        width: (rowWidth - ScreenUtil.w(32) - ScreenUtil.w(12)) / 2
        height: ScreenUtil.h(40)
        radius: ScreenUtil.r(6)
        color: AppTheme.colors.bgCommonSecondary
        border.width: selected ? 1 : 0
        border.color: "#FF00D9FF"
        StyledText { anchors.centerIn: parent; text: Lt.text(parent.key); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
        ExImage { visible: parent.selected; name: "icon_new_invite_select_time"; anchors.right: parent.right; anchors.bottom: parent.bottom }
        CustomInkWell { anchors.fill: parent; onTap: preset.st.selectedType = preset.type }
    }
    component DateField: Rectangle {
        id: field
        property string value
        property bool startFirst
        property QtObject st
        property real rowWidth
        width: (rowWidth - ScreenUtil.w(32) - ScreenUtil.w(28)) / 2
        height: ScreenUtil.h(40)
        radius: ScreenUtil.r(6)
        color: AppTheme.colors.bgCommonSecondary
        StyledText { anchors.centerIn: parent; text: parent.value; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
        CustomInkWell { anchors.fill: parent; onTap: field.st.pickRange(field.startFirst) }
    }

    Rectangle { anchors.fill: parent; radius: ScreenUtil.r(12); color: AppTheme.colors.bgPopup; MouseArea { anchors.fill: parent } }
    Column {
        id: column
        y: ScreenUtil.h(8)
        width: parent.width
        spacing: ScreenUtil.w(12)
        Item {
            width: parent.width
            height: ScreenUtil.h(44)
            StyledText { anchors.centerIn: parent; text: Lt.text("ai_text_date"); weight: "medium"; pixelSize: ScreenUtil.sp(16); color: AppTheme.colors.textPrimary }
            CustomInkWell {
                objectName: "selectDateClose"
                anchors.right: parent.right; anchors.rightMargin: ScreenUtil.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(32); height: ScreenUtil.w(32)
                onTap: Router.closeBottomSheet()
                ThemedImage { anchors.centerIn: parent; width: ScreenUtil.w(24); height: ScreenUtil.w(24); source: "assets/images/icon_close_dialog.svg"; tint: AppTheme.colors.textPrimary }
            }
        }
        Row { x: ScreenUtil.w(16); spacing: ScreenUtil.w(12); Preset { type: 0; key: "all"; st: dateState; rowWidth: column.width } Preset { type: 1; key: "ai_text_yesterday"; st: dateState; rowWidth: column.width } }
        Row { x: ScreenUtil.w(16); spacing: ScreenUtil.w(12); Preset { type: 2; key: "my_team_text_39"; st: dateState; rowWidth: column.width } Preset { type: 3; key: "date_last_thirty_days"; st: dateState; rowWidth: column.width } }
        Row {
            x: ScreenUtil.w(16)
            spacing: ScreenUtil.w(8)
            DateField { objectName: "selectDateStart"; value: dateState.startText; startFirst: true; st: dateState; rowWidth: column.width }
            StyledText { width: ScreenUtil.w(12); text: "—"; anchors.verticalCenter: parent.verticalCenter; color: AppTheme.colors.textSecondary }
            DateField { objectName: "selectDateEnd"; value: dateState.endText; startFirst: false; st: dateState; rowWidth: column.width }
        }
        Row {
            x: ScreenUtil.w(16)
            spacing: ScreenUtil.w(12)
            Rectangle {
                objectName: "selectDateReset"
                width: (column.width - ScreenUtil.w(32) - ScreenUtil.w(12)) / 2; height: ScreenUtil.h(44); radius: ScreenUtil.r(8)
                color: AppTheme.colors.bgButtonGray
                StyledText { anchors.centerIn: parent; text: Lt.text("reset"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                CustomInkWell { anchors.fill: parent; onTap: dateState.reset() }
            }
            Rectangle {
                objectName: "selectDateConfirm"
                width: (column.width - ScreenUtil.w(32) - ScreenUtil.w(12)) / 2; height: ScreenUtil.h(44); radius: ScreenUtil.r(8)
                color: AppTheme.colors.btnPrimary
                StyledText { anchors.centerIn: parent; text: Lt.text("confirm"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textOnBtn }
                CustomInkWell { anchors.fill: parent; onTap: Router.closeBottomSheet(dateState.result()) }
            }
        }
    }
}
