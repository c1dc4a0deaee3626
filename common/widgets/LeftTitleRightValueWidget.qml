import QtQuick
import App

// A label on the left and its value on the right, in two halves of equal width.
Item {
    id: root

    property string title
    property Component titleWidget: null
    property string value
    property string valueToken: "medium12textPrimary"
    property real leftPadding: 0
    property real rightPadding: 0
    property real topPadding: ScreenUtil.w(8)
    property real bottomPadding: ScreenUtil.w(8)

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
        token: root.valueToken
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
