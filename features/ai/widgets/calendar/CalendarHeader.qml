import QtQuick
import App
import App.features.ai

// The calendar's header: previous arrow, the month label, next arrow. An inactive arrow is drawn
// in the border colour and takes no taps.
Item {
    id: root

    property string title
    property int tab: 0
    property bool canGoToPreviousMonth: false
    property bool canGoToNextMonth: false
    signal previous()
    signal next()

    height: ScreenUtil.w(24)

    component Arrow: Rectangle {
        id: arrow
        property bool active: false
        property bool pointsLeft: true
        signal tapped()
        width: ScreenUtil.w(24); height: width
        radius: ScreenUtil.w(4)
        color: "transparent"
        border.width: 1
        border.color: AppTheme.colors.borderDefault
        ThemedImage {
            anchors.centerIn: parent
            width: ScreenUtil.w(12); height: width
            rotation: arrow.pointsLeft ? 180 : 0
            source: "assets/image/svg/icon_ai_right_arrow.svg"
            tint: arrow.active ? AppTheme.colors.textPrimary : AppTheme.colors.borderDefault
        }
        TapHandler { enabled: arrow.active; onTapped: arrow.tapped() }
    }

    Arrow { objectName: "calendarPrevious" + root.tab; active: root.canGoToPreviousMonth; onTapped: root.previous() }
    AiLabelText { objectName: "calendarTitle" + root.tab; anchors.centerIn: parent; text: root.title; size: 14; bold: true; wrapMode: Text.NoWrap }
    Arrow { objectName: "calendarNext" + root.tab; anchors.right: parent.right; pointsLeft: false; active: root.canGoToNextMonth; onTapped: root.next() }
}
