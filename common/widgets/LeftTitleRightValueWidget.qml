import QtQuick
import App

// A label on the left and its value on the right, in two halves of equal width.
Item {
    id: root

    property string title
    property Component titleWidget: null
    property string value
    /// A textStyle for the value; medium12textPrimary when absent.
    property var valueStyle: undefined
    /// {left, top, right, bottom}; 8w above and below and none at the sides when absent.
    property var padding: undefined
    readonly property real leftPadding: root.padding !== undefined ? (root.padding.left || 0) : 0
    readonly property real rightPadding: root.padding !== undefined ? (root.padding.right || 0) : 0
    readonly property real topPadding: root.padding !== undefined ? (root.padding.top || 0) : ScreenUtil.w(8)
    readonly property real bottomPadding: root.padding !== undefined ? (root.padding.bottom || 0) : ScreenUtil.w(8)

    readonly property real half: (root.width - root.leftPadding - root.rightPadding - ScreenUtil.w(12)) / 2

    objectName: "leftTitleRightValueWidget"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: Math.max(titleLoader.height, valueText.height) + root.topPadding + root.bottomPadding

    Loader {
        id: titleLoader
        x: root.leftPadding
        y: root.topPadding
        width: root.half
        sourceComponent: root.titleWidget !== null ? root.titleWidget : titleText
    }

    TokenText {
        id: valueText
        objectName: "leftTitleRightValue"
        x: root.leftPadding + root.half + ScreenUtil.w(12)
        y: root.topPadding
        width: root.half
        token: "medium12textPrimary"
        font: root.valueStyle !== undefined ? root.valueStyle.font : textStyle.font
        color: root.valueStyle !== undefined ? root.valueStyle.color : textStyle.color
        text: root.value
        horizontalAlignment: Text.AlignRight
        maximumLineCount: 1
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }

    Component {
        id: titleText

        TokenText {
            objectName: "leftTitleRightTitle"
            token: "regular12textSecondary"
            text: root.title
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }
}
