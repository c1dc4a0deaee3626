import QtQuick
import App

// The calendar's header: previous arrow, the month label, next arrow. An inactive arrow is drawn
// in the border colour and takes no taps.
Item {
    id: root

    property string title
    property bool canGoToPreviousMonth: false
    property bool canGoToNextMonth: false
    signal previous()
    signal next()

    height: ScreenUtil.w(24)

    component Arrow: Rectangle {
        id: arrow
        property bool active: false
        property bool left: true
        signal tapped()
        width: ScreenUtil.w(24); height: width
        radius: ScreenUtil.w(4)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        Text {
            anchors.centerIn: parent
            text: arrow.left ? "‹" : "›"
            color: arrow.active ? AppTheme.colors.textPrimary : AppTheme.colors.borderDefault
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(16)
        }
        TapHandler { enabled: arrow.active; onTapped: arrow.tapped() }
    }

    Arrow { objectName: "calendarPrevious"; active: root.canGoToPreviousMonth; onTapped: root.previous() }
    AiLabelText { objectName: "calendarTitle"; anchors.centerIn: parent; text: root.title; size: 14; bold: true; wrapMode: Text.NoWrap }
    Arrow { objectName: "calendarNext"; anchors.right: parent.right; left: false; active: root.canGoToNextMonth; onTapped: root.next() }
}
