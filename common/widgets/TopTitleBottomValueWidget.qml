import QtQuick
import App

// A small label over its value, in a box that may bound its size.
Item {
    id: root

    property string title
    property string value
    // {minWidth, maxWidth, minHeight, maxHeight} (a negative maximum is unbounded), or nothing.
    property var constraints: null

    function _bound(size, least, most) {
        const upper = most === undefined || most < 0 ? Infinity : most
        return Math.max(least || 0, Math.min(size, upper))
    }

    objectName: "topTitleBottomValueWidget"
    readonly property real _naturalWidth: Math.max(titleText.implicitWidth, valueText.implicitWidth)
    readonly property real _naturalHeight: titleText.implicitHeight + column.spacing + valueText.implicitHeight
    implicitWidth: root.constraints ? root._bound(root._naturalWidth, root.constraints.minWidth, root.constraints.maxWidth)
                                    : root._naturalWidth
    implicitHeight: root.constraints ? root._bound(root._naturalHeight, root.constraints.minHeight, root.constraints.maxHeight)
                                     : root._naturalHeight
    clip: root.constraints ? true : false

    Column {
        id: column
        spacing: ScreenUtil.w(1)

        StyledText {
            id: titleText
            objectName: "topTitleBottomTitle"
            width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
            pixelSize: ScreenUtil.sp(8)
            color: AppTheme.colors.textSecondary
            text: root.title
            maximumLineCount: 1
            elide: Text.ElideRight
        }

        TokenText {
            id: valueText
            objectName: "topTitleBottomValue"
            width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
            token: "medium12textPrimary"
            text: root.value
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
