import QtQuick
import App

// A label, a value that may wrap at any character, and a copy button. The button copies the value
// itself and confirms with a toast.
Item {
    id: root

    property string title
    property string value
    property real valueFontSize: 14
    property bool bold: false
    property bool maxTwoLines: false

    objectName: "copyWidget"
    implicitWidth: parent ? parent.width : ScreenUtil.screenWidth
    implicitHeight: Math.max(titleText.height, valueText.height, copyButton.height)

    TokenText {
        id: titleText
        objectName: "copyWidgetTitle"
        token: "regular12textSecondary"
        text: root.title
    }

    StyledText {
        id: valueText
        objectName: "copyWidgetValue"
        x: titleText.width + 20
        width: root.width - x - 4 - copyButton.width
        weight: root.bold ? "bold" : "regular"
        pixelSize: ScreenUtil.sp(root.valueFontSize)
        color: AppTheme.colors.textPrimary
        text: WidgetUtils.fixAutoLines(root.value)
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.WrapAnywhere
        maximumLineCount: root.maxTwoLines ? 2 : 100000
        elide: root.maxTwoLines ? Text.ElideRight : Text.ElideNone
    }

    CustomInkWell {
        id: copyButton
        objectName: "copyWidgetButton"
        anchors.right: parent.right
        width: ScreenUtil.w(16)
        height: ScreenUtil.w(16)
        onTap: WidgetUtils.copyToClipboard(root.value)

        ThemedImage {
            anchors.fill: parent
            source: "assets/ravu_images/common/copy.svg"
            tint: AppTheme.colors.textPrimary
        }
    }
}
