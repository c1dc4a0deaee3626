import QtQuick
import App
import App.features.ai

// A label at the left and a value (one or two lines) at the right; a label with an explanation is
// drawn with a dashed underline and opens it when tapped.
Item {
    id: root

    property string label
    property string explain
    /// A small secondary text right after the label.
    property string labelNote
    property string value
    property string value2
    property string valueLook: "primary"
    property bool boldValue: true
    property real labelSize: 12
    property bool copy: false

    width: parent ? parent.width : 0
    implicitHeight: Math.max(labelItem.height, values.implicitHeight)

    TextMetrics {
        id: metrics
        text: root.label
        font.family: AppTheme.fontFamily
        font.pointSize: ScreenUtil.spFont(root.labelSize)
    }
    readonly property real _noteSpace: note.visible ? note.implicitWidth + ScreenUtil.w(4) : 0
    Loader {
        id: labelItem
        // The label takes what it needs up to 60 %; the value gets the rest. A note sits right after
        // the label's text, so the label keeps its whole text and the two share the 60 %.
        width: note.visible
               ? Math.min(root.width * 0.6 - root._noteSpace, metrics.advanceWidth + ScreenUtil.w(4))
               : Math.min(root.width * 0.6, Math.max(metrics.advanceWidth + ScreenUtil.w(4), root.width * 0.3))
        sourceComponent: root.explain !== "" ? explained : plain
    }
    AiLabelText {
        id: note
        objectName: root.objectName + "Note"
        visible: root.labelNote !== ""
        x: labelItem.x + Math.min(labelItem.width, metrics.advanceWidth) + ScreenUtil.w(4)
        anchors.verticalCenter: labelItem.verticalCenter
        text: root.labelNote
        look: "secondary"
        size: 10
        wrapMode: Text.NoWrap
    }
    Component {
        id: plain
        AiLabelText { text: root.label; look: "secondary"; size: root.labelSize }
    }
    Component {
        id: explained
        DashedUnderlineText { text: root.label; title: root.label; content: root.explain; size: root.labelSize }
    }
    ExImage {
        visible: root.copy
        anchors.right: parent.right
        y: 1
        name: "icon_ai_copy"
    }
    Column {
        id: values
        anchors.right: parent.right
        width: root.width - labelItem.width - root._noteSpace - ScreenUtil.w(8)
        spacing: ScreenUtil.w(2)
        AiLabelText {
            id: firstLine
            objectName: root.objectName + "Value"
            width: parent.width
            horizontalAlignment: Text.AlignRight
            text: root.value
            rightPadding: root.copy ? ScreenUtil.w(20) : 0
            look: root.valueLook
            bold: root.boldValue
            size: 13
        }
        AiLabelText {
            id: secondLine
            objectName: root.objectName + "Value2"
            visible: root.value2 !== ""
            // Below a one-line label the second line may use the row's whole width.
            width: labelItem.height <= firstLine.height + values.spacing ? root.width : parent.width
            x: parent.width - width
            horizontalAlignment: Text.AlignRight
            text: root.value2
            look: "secondary"
            size: 11
        }
    }
}
