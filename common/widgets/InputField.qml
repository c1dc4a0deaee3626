import QtQuick
import App

// The standard single-line form field: a 48-pixel box for 14sp text, filled cardBg1, outline
// transparent, white78 when focused and red3 when in error (a focused field keeps the focus outline
// and shows the error only by its text).
AppTextFormField {
    id: root

    property string hintText
    property color textColor: AppThemeData.colors.white78
    property var contentPadding: undefined   // {left, top, right, bottom}
    property bool prefixGap: false
    property bool obscureText: false
    property var inputFormatters: []
    property int maxLength: -1

    objectName: "inputField"
    width: parent ? parent.width : implicitWidth
    leftPadding: root.prefixGap ? 0 : (root.contentPadding !== undefined ? root.contentPadding.left : ScreenUtil.w(16))
    rightPadding: root.contentPadding !== undefined ? root.contentPadding.right : ScreenUtil.w(16)
    verticalPadding: root.contentPadding !== undefined ? root.contentPadding.top : (48 - 1.2 * ScreenUtil.sp(14)) / 2
    prefixWidth: root.prefixGap ? ScreenUtil.w(16) : 0
    field.hintText: root.hintText
    field.color: root.textColor
    field.font.pixelSize: ScreenUtil.sp(14)
    field.echoMode: root.obscureText ? TextInput.Password : TextInput.Normal
    field.formatters: root.inputFormatters
    field.maxLength: root.maxLength
}
