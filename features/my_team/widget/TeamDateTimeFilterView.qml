import QtQuick
import App

// The date panel of the team record pages: the last 7, 30 or 90 days or a custom start and end,
// opened on the owner's range. "Confirm" hands the working copy ({startTime, endTime, isLast7,
// isLast30, isLast90}) to the owner, which closes the sheet; the panel closes nothing itself.
// Its colours are fixed, the same in both themes.
Column {
    id: root
    property QtObject owner: null
    property var initialStart
    property var initialEnd
    signal confirm(var data)
    objectName: "dateTimeFilterView"
    width: parent ? parent.width : (Window.width > 0 ? Window.width : 375)
    // 15 from both sides of the sheet.
    leftPadding: ScreenUtil.w(15); rightPadding: ScreenUtil.w(15)
    readonly property real inner: width - 30
    spacing: 0

    TeamDateRangeState { id: range }
    Component.onCompleted: if (root.initialStart && root.initialEnd) range.setInitialRange(root.initialStart, root.initialEnd)

    StyledText { objectName: "dateFilterTitle"; text: Lt.text("my_team_text_33"); pixelSize: ScreenUtil.sp(14); color: "#FF070808" }
    Item { width: 1; height: ScreenUtil.h(10) }
    // One line, whole: the type shrinks to the panel's width rather than losing the sentence's end.
    StyledText {
        objectName: "teamDateLimitNote"
        width: root.inner
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: ScreenUtil.pxFont(9)
        text: Lt.text("ai_text_record_limit_90")
        pixelSize: ScreenUtil.sp(12)
        color: "#FF070808"
    }
    Item { width: 1; height: ScreenUtil.h(20) }
    Row {
        id: quick
        spacing: ScreenUtil.w(8)
        // The labels at 14 when the row has room; otherwise each shrinks (down to 12) in its share.
        readonly property var keys: [[7, "last_seven_day"], [30, "my_team_text_40"], [90, "my_team_text_41"]]
        readonly property real natural: quickProbe.width
        readonly property real fit: Math.min(1, Math.max(0, root.inner - 2 * spacing - 3 * ScreenUtil.w(24)) / Math.max(1, natural))
        StyledText { id: quickProbe; visible: false; text: Lt.text("last_seven_day") + Lt.text("my_team_text_40") + Lt.text("my_team_text_41"); pixelSize: ScreenUtil.sp(14) }
        Repeater {
            model: quick.keys
            Rectangle {
                required property var modelData
                readonly property bool on: modelData[0] === 7 ? range.isLast7 : modelData[0] === 30 ? range.isLast30 : range.isLast90
                objectName: "teamDateQuick" + modelData[0]
                width: ScreenUtil.w(24) + (quick.fit >= 1 ? Math.ceil(labelProbe.implicitWidth) : Math.floor(labelProbe.implicitWidth * quick.fit)); height: ScreenUtil.h(32); radius: ScreenUtil.r(8)
                color: "transparent"; border.width: 1; border.color: on ? "#808080" : "#F2F3F4"
                StyledText { id: labelProbe; visible: false; text: Lt.text(modelData[1]); pixelSize: ScreenUtil.sp(14) }
                StyledText {
                    id: label
                    objectName: "teamDateQuickLabel" + modelData[0]
                    anchors.centerIn: parent
                    width: parent.width - ScreenUtil.w(24)
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 1
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: ScreenUtil.spFont(12)
                    text: Lt.text(modelData[1]); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary
                }
                TapHandler { onTapped: range.selectLastDays(modelData[0]) }
            }
        }
    }
    Item { width: 1; height: ScreenUtil.h(16) }
    Row {
        width: root.inner
        Rectangle {
            objectName: "teamDateStart"
            width: (parent.width - ScreenUtil.w(40)) / 2; height: ScreenUtil.h(32); radius: ScreenUtil.r(8); color: AppTheme.colors.bgCommonSecondary
            StyledText { anchors.centerIn: parent; text: range.startText; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            TapHandler { onTapped: range.pickStartDay() }
        }
        Item { width: ScreenUtil.w(40); height: ScreenUtil.h(32); Rectangle { anchors.centerIn: parent; width: ScreenUtil.w(24); height: ScreenUtil.h(2); color: "#808080" } }
        Rectangle {
            objectName: "teamDateEnd"
            width: (parent.width - ScreenUtil.w(40)) / 2; height: ScreenUtil.h(32); radius: ScreenUtil.r(8); color: AppTheme.colors.bgCommonSecondary
            StyledText { anchors.centerIn: parent; text: range.endText; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            TapHandler { onTapped: range.pickEndDay() }
        }
    }
    Item { width: 1; height: ScreenUtil.h(28) }
    Row {
        width: root.inner; spacing: ScreenUtil.w(12)
        SquareJCButton {
            objectName: "teamDateReset"
            width: (parent.width - ScreenUtil.w(12)) / 2
            text: Lt.text("ai_text_reset"); color: "#F2F3F4"; textColor: "#808080"; fontSize: ScreenUtil.sp(15)
            onPressed: range.reset()
        }
        SquareJCButton {
            objectName: "teamDateConfirm"
            width: (parent.width - ScreenUtil.w(12)) / 2
            text: Lt.text("confirm"); color: "#FF070808"; textColor: "#FFFFFFFF"; fontSize: ScreenUtil.sp(15)
            onPressed: {
                const data = range.result()
                root.confirm(data)
                if (root.owner) root.owner.confirmRange(data.startTime, data.endTime)
            }
        }
    }
}
