import QtQuick
import App

// The form text field: a filled, rounded box whose outline follows the field's state, with the
// error (from the validator or errorText) in a line under it.
Column {
    id: root

    property alias field: input
    property alias text: input.text
    property string errorText
    property var validator: null
    property bool validateOnInteraction: true
    property color fillColor: AppTheme.colors.cardBg1
    property color normalBorderColor: "transparent"
    property color focusBorderColor: AppTheme.colors.white78
    property color errorBorderColor: AppTheme.colors.red3
    property real leftPadding: ScreenUtil.w(16)
    property real rightPadding: ScreenUtil.w(16)
    property real verticalPadding: (48 - 1.2 * ScreenUtil.sp(14)) / 2
    property real prefixWidth: 0
    property Component suffixIcon: null
    property bool touched: false
    readonly property real lineHeightPx: 1.2 * ScreenUtil.fontPixels(input.font)
    readonly property string validationError: root.validator && root.touched ? (root.validator(input.text) || "") : ""
    readonly property string shownError: root.errorText.length > 0 ? root.errorText : root.validationError
    readonly property string stateWord: input.hasFocus ? "focus" : (root.shownError.length > 0 ? "error" : "normal")

    signal changed(string text)

    objectName: "appTextFormField"
    spacing: 4

    Rectangle {
        id: box
        objectName: root.objectName + "Box"
        width: root.width
        height: root.lineHeightPx + 2 * root.verticalPadding
        radius: ScreenUtil.w(8)
        color: root.fillColor
        border.width: ScreenUtil.w(1)
        border.color: root.stateWord === "error" ? root.errorBorderColor
                      : root.stateWord === "focus" ? root.focusBorderColor : root.normalBorderColor

        AppTextField {
            id: input
            objectName: root.objectName + "Text"
            x: root.leftPadding + root.prefixWidth
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - root.rightPadding - suffix.width
            height: root.lineHeightPx
            // the box holds the suffix (clear, eye) too: a touch there is not outside
            touchInside: box
            onChanged: (text) => {
                if (root.validateOnInteraction)
                    root.touched = true
                root.changed(text)
            }
        }
        Loader {
            id: suffix
            anchors.right: parent.right
            anchors.rightMargin: root.rightPadding
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: root.suffixIcon
            height: Math.max(ScreenUtil.w(16), item ? item.implicitHeight : 0)
        }
    }

    TokenText {
        objectName: root.objectName + "Error"
        visible: root.shownError.length > 0
        width: root.width
        token: "regular12textPrimary"
        color: AppTheme.colors.red3
        font.pointSize: ScreenUtil.spFont(12)
        lineHeightMode: Text.FixedHeight
        lineHeight: 1.3 * ScreenUtil.sp(12)
        wrapMode: Text.Wrap
        maximumLineCount: 5
        text: root.shownError
    }
}
