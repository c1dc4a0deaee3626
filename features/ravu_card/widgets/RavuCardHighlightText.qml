import QtQuick
import App

// A centred dialog text with one phrase in green at 12 (the rest regular 14).
Text {
    id: root
    property string before
    property string highlight
    property string after

    function escaped(t) { return t.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }

    objectName: "ravuCardHighlightText"
    width: parent ? parent.width : implicitWidth
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    textFormat: Text.RichText
    font.family: AppTheme.fontFamily
    font.pixelSize: ScreenUtil.sp(14)
    color: AppTheme.colors.textPrimary
    text: SafeMarkup.styled(root.escaped(root.before) + "<span style=\"color:#00D98D; font-size:" + ScreenUtil.sp(12) + "px\">"
                            + root.escaped(root.highlight) + "</span>" + root.escaped(root.after))
}
