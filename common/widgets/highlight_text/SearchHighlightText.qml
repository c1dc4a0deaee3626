import QtQuick
import App

// A text in which every occurrence of keyword (literal, case-sensitive, non-overlapping) is drawn in
// highlightStyle and can be tapped. Sizes are the styles' own: the system text scale does not apply.
Item {
    id: root

    property string text
    property string keyword
    /// The rest of the text.
    property var style: TextStyles.regular(AppTheme.colors.textPrimary, 14)
    /// The phrase (medium, btnPrimary, at the rest's size when not given).
    property var highlightStyle: TextStyles.medium(AppTheme.colors.btnPrimary, root.style.fontSize)
    property int textAlign: Text.AlignLeft
    property bool softWrap: true
    /// Off leaves the phrase a styled stretch only, with no tap handler (nobody listens to onTap).
    property bool tappable: true
    readonly property alias label: label
    signal tap()

    function escapeHtml(s) {
        return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/\n/g, "<br>")
    }

    objectName: "searchHighlightText"
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    height: implicitHeight

    Text {
        id: label
        objectName: root.objectName + "Label"
        width: root.width
        textFormat: root.keyword.length === 0 ? Text.PlainText : Text.RichText
        horizontalAlignment: root.textAlign
        wrapMode: root.softWrap ? Text.Wrap : Text.NoWrap
        clip: true
        font: root.style.font
        color: root.style.color
        text: {
            if (root.keyword.length === 0)
                return root.text
            const hs = root.highlightStyle
            const css = "color:" + hs.color + "; font-weight:" + hs.fontWeight + "; font-size:" + hs.fontSize
                        + "px; text-decoration:none"
            const spans = HighlightSpans.spans(root.text, root.keyword)
            let out = ""
            for (let i = 0; i < spans.length; ++i) {
                const t = root.escapeHtml(spans[i].text)
                if (!spans[i].highlighted)
                    out += t
                else if (root.tappable)
                    out += "<a href=\"keyword\" style=\"" + css + "\">" + t + "</a>"
                else
                    out += "<span style=\"" + css + "\">" + t + "</span>"
            }
            return SafeMarkup.styled(out)
        }
        onLinkActivated: root.tap()

        HoverHandler {
            cursorShape: label.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }
}
