import QtQuick
import App

// A labelled one-line field of the recipient form.
Column {
    id: field
    property string label
    property string hint
    /// Marked with an asterisk.
    property bool required: false
    /// Names: whatever is typed or pasted keeps only Latin letters and spaces.
    property bool lettersOnly: false
    property alias text: input.text
    property alias input: input
    /// Drawn before the input, with a thin divider after it (the mobile's dialling code).
    property Component leading: null
    signal edited(string text)
    spacing: 8
    Row {
        visible: field.label.length > 0
        spacing: 2
        Text {
            objectName: field.objectName + "Required"
            visible: field.required
            textFormat: Text.PlainText
            text: "*"
            color: AppTheme.colors.accentError
            font.pointSize: ScreenUtil.pxFont(12)
        }
        Text {
            objectName: field.objectName + "Label"
            textFormat: Text.PlainText
            text: field.label
            color: AppTheme.colors.textSecondary
            font.pointSize: ScreenUtil.pxFont(12)
        }
    }
    Rectangle {
        objectName: field.objectName + "Box"
        width: field.width
        height: 48
        radius: 8
        color: AppTheme.colors.inputBackground
        Row {
            id: lead
            visible: field.leading !== null
            x: 16
            height: parent.height
            spacing: 12
            Loader { anchors.verticalCenter: parent.verticalCenter; sourceComponent: field.leading }
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 1; height: 16; color: AppTheme.colors.dividerColor }
        }
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: lead.visible ? lead.x + lead.width + 12 : 16
            anchors.rightMargin: 16
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.pxFont(14)
            onTextEdited: {
                if (field.lettersOnly) {
                    const kept = input.text.replace(/[^A-Za-z ]/g, "")
                    if (kept !== input.text) {
                        const cursor = input.cursorPosition - (input.text.length - kept.length)
                        input.text = kept
                        input.cursorPosition = Math.max(0, Math.min(cursor, kept.length))
                    }
                }
                field.edited(input.text)
            }
        }
        Text {
            anchors.fill: input
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            textFormat: Text.PlainText
            text: field.hint
            elide: Text.ElideRight
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.pxFont(14)
        }
    }
}
