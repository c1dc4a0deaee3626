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
            out += spans[i].highlighted ? "<a href=\"keyword\"><b>" + t + "</b></a>" : t
        }
        return SafeMarkup.styled(out)
    }
    onLinkActivated: root.tapped()

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
}
