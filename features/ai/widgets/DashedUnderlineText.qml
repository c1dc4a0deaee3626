import QtQuick
import App
import App.features.ai

// One line of text, cut with an ellipsis, over a dashed underline in the text's colour. A tap runs
// tapped() when the owner handles it, otherwise opens the standard dialog with title and content.
Item {
    id: root

    property string text
    property string title
    property string content
    property color color: AppTheme.colors.textSecondary
    property real size: 12
    property int weight: Font.Normal
    property real dash: 3
    property real gap: 2
    property bool handlesTap: false
    // The same settings under the names the other AI screens use.
    property alias tipTitle: root.title
    property alias tipContent: root.content
    property alias dashWidth: root.dash
    property alias dashGap: root.gap
    signal tapped()

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 3

    Text {
        id: label
        width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
        textFormat: Text.PlainText
        text: root.text
        elide: Text.ElideRight
        color: root.color
        font.family: AppTheme.fontFamily
        font.weight: root.weight
        font.pointSize: ScreenUtil.spFont(root.size)
    }
    DashedUnderlinePainter {
        anchors.top: label.bottom
        anchors.topMargin: 1
        width: label.width
        dashWidth: root.dash
        dashSpace: root.gap
        color: root.color
    }
    // Exclusive: the explanation opens without the tap reaching a row or card underneath.
    TapHandler {
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: {
            if (root.handlesTap)
                root.tapped()
            else
                AiDialogs.explain(root.title, root.content)
        }
    }
}
