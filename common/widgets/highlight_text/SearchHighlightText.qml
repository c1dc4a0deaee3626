import QtQuick
import App

// A text in which every occurrence of keyword (literal, case-sensitive) is drawn in the highlight
// colour and weight and can be tapped.
Text {
    id: root

    property string fullText
    property string keyword
    property color highlightColor: AppTheme.colors.btnPrimary
    property int highlightWeight: Font.Medium
    /// Off draws the highlight in colour and weight only, without a link's underline.
    property bool tappable: true
    signal tapped()

    function escapeHtml(s) {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }

    objectName: "searchHighlightText"
    textFormat: root.keyword.length === 0 ? Text.PlainText : Text.StyledText
    wrapMode: Text.Wrap
    clip: true
    linkColor: root.highlightColor
    font.family: AppTheme.fontFamily
    color: AppTheme.colors.textPrimary
    text: {
        if (root.keyword.length === 0)
            return root.fullText
        const spans = HighlightSpans.spans(root.fullText, root.keyword)
        let out = ""
        for (let i = 0; i < spans.length; ++i) {
            const t = root.escapeHtml(spans[i].text)
            if (!spans[i].highlighted)
                out += t
            else if (root.tappable)
                out += "<a href=\"keyword\"><b>" + t + "</b></a>"
            else
                out += "<font color=\"" + root.highlightColor + "\"><b>" + t + "</b></font>"
        }
        return SafeMarkup.styled(out)
    }
    onLinkActivated: root.tapped()

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
