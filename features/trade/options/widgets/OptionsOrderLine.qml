import QtQuick
import App

// One title and value row of an option order: the title on the left, the value at the right end.
Item {
    id: root
    property string title
    property string value
    property color valueColor: AppTheme.colors.textPrimary
    property real pixelSize: ScreenUtil.sp(14)
    property real gap: 0

    width: parent ? parent.width : 343
    height: Math.max(t.implicitHeight, v.implicitHeight) + root.gap
    StyledText { id: t; text: root.title; pixelSize: root.pixelSize; color: AppTheme.colors.textSecondary }
    StyledText { id: v; anchors.right: parent.right; text: root.value; weight: "medium"; pixelSize: root.pixelSize; color: root.valueColor }
}
