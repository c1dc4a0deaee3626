import QtQuick
import App

// A labelled one-line field of the recipient form.
Column {
    id: field
    property string label
    property string hint
    property alias text: input.text
    property alias input: input
    signal edited(string text)
    spacing: 6
    Text {
        text: field.label
        visible: field.label.length > 0
        color: AppTheme.colors.textSecondary
        font.pointSize: ScreenUtil.spFont(12)
    }
    Rectangle {
        width: field.width
        height: ScreenUtil.h(44)
        radius: 8
        color: AppTheme.colors.inputBackground
        TextInput {
            id: input
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(14)
            onTextEdited: field.edited(input.text)
        }
        Text {
            anchors.fill: input
            verticalAlignment: Text.AlignVCenter
            visible: input.text.length === 0
            text: field.hint
            elide: Text.ElideRight
            color: AppTheme.colors.textTertiary
            font.pointSize: ScreenUtil.spFont(14)
        }
    }
}
