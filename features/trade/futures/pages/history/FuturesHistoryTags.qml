import QtQuick
import App

// A row of small tags, each {text, role}: "positive" and "negative" take the side colours,
// "neutral" the primary text on the tertiary page colour.
Row {
    id: root
    property var tags: []
    spacing: 4
    Repeater {
        model: root.tags
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "historyTag_" + index
            visible: modelData.text !== ""
            width: Math.max(label.implicitWidth + 8, modelData.role === "neutral" ? 32 : 0)
            height: label.implicitHeight + 4
            radius: 2
            color: modelData.role === "positive" ? AppTheme.colors.positiveBg
                 : modelData.role === "negative" ? AppTheme.colors.negativeBg : AppTheme.colors.pageTertiary
            Text {
                id: label
                objectName: "historyTagText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: modelData.text
                font.pointSize: ScreenUtil.spFont(10)
                color: modelData.role === "positive" ? AppTheme.colors.positive
                     : modelData.role === "negative" ? AppTheme.colors.negative : AppTheme.colors.textPrimary
            }
        }
    }
}
