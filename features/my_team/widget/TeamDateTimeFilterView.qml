import QtQuick
import App

// The date panel of the team record pages: the last 7, 30 or 90 days or a custom start and end,
// opened on the owner's range; "Confirm" hands the range to the owner and closes the sheet.
Column {
    id: root
    property QtObject owner: null
    property var initialStart
    property var initialEnd
    objectName: "teamDateTimeFilterView"
    width: (Window.width > 0 ? Window.width : 375) - 40
    spacing: 0

    TeamDateRangeState { id: range }
    Component.onCompleted: if (root.initialStart && root.initialEnd) range.setInitialRange(root.initialStart, root.initialEnd)

    StyledText { text: Lt.text("my_team_text_33"); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
    Item { width: 1; height: 10 }
    // One line, whole: the type shrinks to the panel's width rather than losing the sentence's end.
    StyledText {
        objectName: "teamDateLimitNote"
        width: parent.width
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: ScreenUtil.pxFont(9)
        text: Lt.text("ai_text_record_limit_90")
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.textPrimary
    }
    Item { width: 1; height: 20 }
    Row {
        spacing: 8
        Repeater {
            model: [[7, "last_seven_day"], [30, "my_team_text_40"], [90, "my_team_text_41"]]
            Rectangle {
                required property var modelData
                readonly property bool on: modelData[0] === 7 ? range.isLast7 : modelData[0] === 30 ? range.isLast30 : range.isLast90
                objectName: "teamDateQuick" + modelData[0]
                width: label.width + 24; height: 32; radius: 8
                color: "transparent"; border.width: 1; border.color: on ? "#808080" : "#F2F3F4"
                StyledText { id: label; anchors.centerIn: parent; text: Lt.text(modelData[1]); pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
                TapHandler { onTapped: range.selectLastDays(modelData[0]) }
            }
        }
    }
    Item { width: 1; height: 16 }
    Row {
        width: parent.width
        Rectangle {
            objectName: "teamDateStart"
            width: (parent.width - 40) / 2; height: 32; radius: 8; color: AppTheme.colors.bgCommonSecondary
            StyledText { anchors.centerIn: parent; text: range.startText; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            TapHandler { onTapped: range.pickStartDay() }
        }
        Item { width: 40; height: 32; Rectangle { anchors.centerIn: parent; width: 24; height: 2; color: "#808080" } }
        Rectangle {
            objectName: "teamDateEnd"
            width: (parent.width - 40) / 2; height: 32; radius: 8; color: AppTheme.colors.bgCommonSecondary
            StyledText { anchors.centerIn: parent; text: range.endText; pixelSize: ScreenUtil.sp(14); color: AppTheme.colors.textPrimary }
            TapHandler { onTapped: range.pickEndDay() }
        }
    }
    Item { width: 1; height: 28 }
    Row {
        width: parent.width; spacing: 12
        SquareJCButton {
            objectName: "teamDateReset"
            width: (parent.width - 12) / 2
            text: Lt.text("ai_text_reset"); color: "#F2F3F4"; textColor: "#808080"; fontSize: 15
            onPressed: range.reset()
        }
        SquareJCButton {
            objectName: "teamDateConfirm"
            width: (parent.width - 12) / 2
            text: Lt.text("confirm"); color: AppTheme.colors.textPrimary; textColor: AppTheme.colors.bgCommonPrimary; fontSize: 15
            onPressed: {
                if (root.owner) root.owner.confirmRange(range.startTime, range.endTime)
                Router.closeBottomSheet()
            }
        }
    }
}
