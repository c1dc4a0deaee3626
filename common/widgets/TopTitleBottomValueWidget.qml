import QtQuick
import App

// A small label over its value.
Column {
    id: root

    property string title
    property string value

    objectName: "topTitleBottomValueWidget"
    spacing: ScreenUtil.w(1)

    StyledText {
        objectName: "topTitleBottomTitle"
        width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
        pixelSize: ScreenUtil.sp(8)
        color: AppTheme.colors.textSecondary
        text: root.title
        maximumLineCount: 1
        elide: Text.ElideRight
    }

    TokenText {
        objectName: "topTitleBottomValue"
        width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
        token: "medium12textPrimary"
        text: root.value
        maximumLineCount: 1
        elide: Text.ElideRight
    }
}
