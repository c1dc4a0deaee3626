import QtQuick
import App

// A row of small tags, each a text with its role: "positive" and "negative" take the side colours,
// "neutral" the primary text on the tertiary page colour. List rows hand the texts and roles as
// two lists; details hand tags as [{text, role}].
Row {
    id: root
    property var tags: []
    property var texts: root.tags.map(t => t.text)
    property var roles: root.tags.map(t => t.role)
    spacing: 4
    Repeater {
        model: root.texts.length
        delegate: Rectangle {
            required property int index
            readonly property string text: root.texts[index]
            readonly property string role: root.roles[index] || ""
            objectName: "historyTag_" + index
            visible: text !== ""
            width: Math.max(label.implicitWidth + 8, role === "neutral" ? 32 : 0)
            height: label.implicitHeight + 4
            radius: 2
            color: role === "positive" ? AppTheme.colors.positiveBg
                 : role === "negative" ? AppTheme.colors.negativeBg : AppTheme.colors.pageTertiary
            Text {
                id: label
                objectName: "historyTagText"
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: parent.text
                font.pointSize: ScreenUtil.spFont(10)
                color: parent.role === "positive" ? AppTheme.colors.positive
                     : parent.role === "negative" ? AppTheme.colors.negative : AppTheme.colors.textPrimary
            }
        }
    }
}
